#pragma once

#include "game/prelude.h"

namespace game {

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

/// The panel that shows a reward won, as a finished side job and an unlocked skill open it. The HUD's reward panel
/// fills it.
class IRewardPanel {
public:
    /// Shows the reward with that second chance beside it.
    virtual void Open(PanelType offer, RewardType type, int value) = 0;

protected:
    ~IRewardPanel() = default;
};

}  // namespace game
