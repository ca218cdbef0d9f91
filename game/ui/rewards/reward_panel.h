#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

class SpinManager;

/// What a reward panel shows; the panel's sprites are in this order.
enum class RewardType {
    money,
    gem,
    hp,
    armor,
    patron,
    clothes,
    Slam_Skill,
    GroundSlam_Skill,
    Kamejoko_Skill,
    Genki_Skill,
    Laser_Skill,  ///< the last skill, which the unlock panel shows as it does the others
};

/// Which second chance a reward panel offers beside taking the reward.
enum class PanelType { None, X2, Spin };

/// Shows a reward that was won, and may offer to double it or to spin the wheel for a video. Play rests while it is
/// open.
class RewardPanel : public Component {
public:
    Ref<engine::Image> RewardImg;
    Ref<engine::Label> RewardValue;
    std::vector<Ref<engine::Sprite>> RewardSprites;  ///< indexed by RewardType
    Ref<Object> AdsRewardSpinBtn;
    Ref<Object> AdsRewardX2Btn;
    Ref<SpinManager> spinPanel;

    /// Openers call IsSpinPanel, then this, then show the panel.
    void SetUpReward(RewardType type, int value);
    void IsSpinPanel(PanelType type, Ref<SpinManager> spin = {});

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
    void PayDouble();

    RewardType currentType = RewardType::money;
    int currentValueReward = 0;
    PanelType panelType = PanelType::None;
};

}  // namespace game
