/*
 * Describes a wave's settings to the engine and picks the reward for a finishing time.
 */
#include "game/quests/waves/wave.h"

#include <algorithm>

#include "engine/reflect/description.h"
#include "game/npc/status/base_status_npc.h"

namespace game {

ENGINE_TYPE(WaveReward);
ENGINE_TYPE(Wave);

void WaveReward::Describe(Description<WaveReward>& type) {
    type.Field("time", &WaveReward::time).Field("reward", &WaveReward::reward);
}

void Wave::Describe(Description<Wave>& type) {
    type.Field("targetPosition", &Wave::targetPosition)
        .Field("npcs", &Wave::npcs)
        .Field("tides", &Wave::tides)
        .Field("rewards", &Wave::rewards)
        .Field("maxDistance", &Wave::maxDistance);
}

// With times 30, 60 and 120, a finish at 45 or at exactly 60 gets the reward for 60, and one at
// 130 gets that for 120. No rewards at all gives an empty one.
UniversalReward Wave::GetReward(float time) const {
    if (rewards.empty()) return {};
    // Sorting a copy lets the rewards be listed in any order.
    std::vector<WaveReward> sorted = rewards;
    std::ranges::stable_sort(sorted, {}, &WaveReward::time);
    const auto within = std::ranges::find_if(sorted, [&](const WaveReward& each) { return each.time >= time; });
    return within == sorted.end() ? sorted.back().reward : within->reward;
}

}  // namespace game
