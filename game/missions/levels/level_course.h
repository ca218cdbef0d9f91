#pragma once

#include <optional>
#include <vector>

#include "game/prelude.h"

namespace game {

/// One level's finish, and how fast a run must reach it for each number of stars.
struct LevelStage {
    Ref<Object> Finish;
    std::vector<float> StarTimes;  ///< seconds: the longest run that earns the most stars, then one fewer, and so on

    static void Describe(Description<LevelStage>& type);
};

/// The levels of the city: a run against the clock from a shared start to the chosen level's finish, which ends the
/// level with more stars the faster it was.
class LevelCourse : public Component {
public:
    std::vector<LevelStage> Stages;  ///< by level, from the first
    Ref<Object> Clock;               ///< shown while a run is on

    /// The start's trigger.
    void Begin();
    /// The finish's trigger.
    void Finish();
    /// Leaves for the menu, which opens on the list of levels.
    void ShowLevels();
    /// Runs the same level again after the scene reloads.
    void Again();

    static void Describe(Description<LevelCourse>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    const LevelStage& Stage() const;
    float Elapsed() const { return Time::Now() - *startedAt_; }
    void End(int starsCount);

    std::optional<float> startedAt_;
};

}  // namespace game
