#pragma once

#include "game/prelude.h"

namespace game {

class RewardPanel;

/// A panel's free claims of gems or money, each for a rewarded video, after which the reward panel offers to double
/// them.
class Gem : public Component {
public:
    static constexpr int kGems = 25;

    Ref<game::RewardPanel> RewardPanel;

    void OnClickClaimGem();
    void OnClickClaimMoney(int value);

    static void Describe(Description<Gem>& type);

private:
    void ShowReward(bool gems, int value) const;
};

}  // namespace game
