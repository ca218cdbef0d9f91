#pragma once

#include <vector>

#include "game/prelude.h"
#include "game/quests/rewards/universal_reward.h"

namespace game {

class BaseStatusNPC;

enum class BeatingWaveState : int32_t { Process, Finish, Failed };

/// What finishing a wave within that many seconds pays.
struct WaveReward {
    float time = 0;  ///< seconds
    UniversalReward reward;

    static void Describe(Description<WaveReward>& type);
};

/// One wave: where the player fights it, who comes at the player in each tide, how many tides there are, and what a
/// quick finish pays.
class Wave : public Component {
public:
    Ref<Object> targetPosition;            ///< where the player is put and the NPCs appear
    std::vector<Ref<BaseStatusNPC>> npcs;  ///< the templates of one tide
    int tides = 1;
    std::vector<WaveReward> rewards;
    int maxDistance = 30;  ///< metres that the player may stray from the arena

    int Tides() const { return tides; }
    int MaxDistance() const { return maxDistance; }
    Ref<Object> GetStartPoint() const { return targetPosition; }
    const std::vector<Ref<BaseStatusNPC>>& GetNpcs() const { return npcs; }

    /// The reward of the quickest time that the finish is within, or the slowest one's after them all.
    UniversalReward GetReward(float time) const;

    static void Describe(Description<Wave>& type);
};

}  // namespace game
