#pragma once

#include <vector>

#include "game/events/reward_panel.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

class SpinManager;

/// Shows a reward that was won, and may offer to double it or to spin the wheel for a video. Play rests while it is
/// open.
class RewardPanel : public Component, public IRewardPanel {
public:
    Ref<engine::Image> RewardImg;
    Ref<engine::Label> RewardValue;
    std::vector<Ref<engine::Sprite>> RewardSprites;  ///< indexed by RewardType
    Ref<Object> AdsRewardSpinBtn;
    Ref<Object> AdsRewardX2Btn;
    Ref<SpinManager> spinPanel;

    void Open(PanelType offer, RewardType type, int value) override { Open(offer, type, value, {}); }
    /// The wheel that paid the reward passes itself, so that the spin offer can turn it again.
    void Open(PanelType offer, RewardType type, int value, Ref<SpinManager> spin);

    /// The buttons: take the reward, spin again for a video, or double a money or gem reward for a video.
    void BtnAccept();
    void BtnAdsSpin();
    void BtnAdsX2();

    RewardType CurrentType() const { return currentType; }
    int CurrentValue() const { return currentValueReward; }

    static void Describe(Description<RewardPanel>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetUpReward(RewardType type, int value);
    void SetOffer(PanelType type, Ref<SpinManager> spin);
    void PayDouble();

    RewardType currentType = RewardType::money;
    int currentValueReward = 0;
    PanelType panelType = PanelType::None;
};

}  // namespace game
