#pragma once

#include <vector>

#include "game/quests/achievements/achievement.h"

namespace game {

/// Die in every way of a list.
class SuicideAchievment : public Achievement {
public:
    using DethType = game::DethType;

    std::vector<DethType> DeathList;
    /// The ways still to die.
    std::vector<DethType> deathYouNeed;

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void PlayerDeadEvent(DethType type) override;

    static void Describe(Description<SuicideAchievment>& type);
};

}  // namespace game
