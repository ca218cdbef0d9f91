#pragma once

#include <vector>

#include "game/ui/rewards/reward_panel.h"

namespace engine {
class SoundSource;
}

namespace game {

class GameItem;
class PlayerEquipmentItemDisplay;

/// A prize of the wheel.
struct DataReward {
    int valueReward = 0;
    RewardType rewardType = RewardType::money;

    bool operator==(const DataReward&) const = default;
};

/// Whether the wheel draws its prize, or always stops at its start.
enum class TypeSpinReward { random, unRandom };

/// The lucky wheel: an ad buys a spin, the wheel slows down, stops at a prize drawn by chance and pays it.
class SpinManager : public Component {
public:
    /// Degrees per second at 60 frames a second, while the wheel turns freely.
    float speed = 0;
    bool click = false;
    Ref<Object> Wheel;
    bool canClick = true;
    /// The health kit, the body armour and the ammunition, in that order.
    std::vector<Ref<GameItem>> gameItems;
    Ref<RewardPanel> rewardPanel;
    Ref<PlayerEquipmentItemDisplay> BaBtn;
    Ref<PlayerEquipmentItemDisplay> HpBtn;
    Ref<engine::SoundSource> audio;

    /// The plain spin, paid for by an interstitial.
    void BtnSpinClicked();
    /// The spin paid for by a rewarded video; the reward panel's spin button also leads here.
    void BtnAdsSpinClicked();

    /// Draws the prize and turns the wheel to it.
    void GetSpinRating(TypeSpinReward type);
    void ShowPopupReward();
    void ReceiveReward(const DataReward& data);

    /// The prize of an angle of the wheel, from -359 to 0; none on the lines between the sectors.
    static std::optional<DataReward> PrizeAt(int angle, bool moneyOfTwo);

    const DataReward& LastReward() const { return dataReward; }

    static void Describe(Description<SpinManager>& type);

private:
    void OnCreate() override { typeSpinReward = TypeSpinReward::random; }
    void OnFrame() override;

    void StartSpin();
    Routine TurnTo(float from, float to, float seconds);
    void Give(size_t item, int stacks) const;

    DataReward dataReward;
    TypeSpinReward typeSpinReward = TypeSpinReward::random;
};

}  // namespace game
