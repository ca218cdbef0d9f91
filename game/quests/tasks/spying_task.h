#pragma once

#include <string>
#include <vector>

#include "game/quests/model/qwest.h"

namespace game {

/// Has the player tail a car along its way, neither too close nor too far, for as long as the quest manager asks.
class SpyingTask : public BaseTask {
public:
    std::vector<Vec3> WayPoints;  ///< the first is where the car appears
    int countVisualMarks = 1;
    std::string markVisualType;

    void TaskStart() override;
    void QuestTimerEvent() override;
    void ToFarFromQuestTargetEvent() override;

    static void Describe(Description<SpyingTask>& type);
};

}  // namespace game
