/*
 * Checks which reward a wave pays for a given finish time.
 */
#include <gtest/gtest.h>

#include "game/quests/waves/wave.h"

namespace game {
namespace {

UniversalReward Paying(int money) {
    return {.MoneyReward = money};
}

TEST(WaveRewards, TheQuickestTimeThatAFinishIsWithinPaysAndTheSlowestPaysAfterThemAll) {
    Wave wave;
    EXPECT_EQ(wave.GetReward(10).MoneyReward, 0);
    // Limits are inclusive and listed here slowest first: 60 still earns 300, 90 earns 100, and
    // 200 misses both but gets the slowest reward.
    wave.rewards = {{120, Paying(100)}, {60, Paying(300)}};
    struct Case {
        float time;
        int money;
    };
    for (const Case& test : {Case{45, 300}, Case{60, 300}, Case{90, 100}, Case{200, 100}}) {
        EXPECT_EQ(wave.GetReward(test.time).MoneyReward, test.money) << test.time;
    }
}

}  // namespace
}  // namespace game
