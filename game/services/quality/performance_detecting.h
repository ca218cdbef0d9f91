#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/services/quality/performance_test.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

class LoadSceneController;

/// Tests that run together.
struct TestGroup {
    std::string Name;
    std::vector<Ref<PerformanceTest>> PerformanceTests;

    static void Describe(Description<TestGroup>& type);
};

/// Runs the device benchmark once: its groups of tests one after another, while the average score stays good enough,
/// then turns the average into a quality level and goes back to the menu.
class PerformanceDetecting : public Component {
public:
    static constexpr float ResultToUltraQuality = 95;
    static constexpr float ResultToHighQuality = 70;
    static constexpr float ResultToMidQuality = 50;
    static constexpr float ResultToLowQuality = 20;
    static constexpr int MinRam = 600;  ///< megabytes

    std::vector<TestGroup> TestGroups;
    Ref<Object> ResultPanel;  ///< offered when the device scores too low
    Ref<LoadSceneController> MainMenuLoader;
    Ref<engine::Slider> ProgressBar;
    Ref<engine::Label> ProgressText;
    Ref<engine::Label> Test;  ///< shows the memory size
    bool IsDebug = false;

    /// The mean of the recorded scores; not a number while there is none, which passes as good enough to go on and
    /// as too low for any level.
    float CalcResult() const;
    bool IsFinished() const { return testEnd; }

    /// The result panel's button.
    void PlayAnyway();

    static void Describe(Description<PerformanceDetecting>& type);

private:
    void OnStart() override;
    void OnStep() override;
    void OnDisable() override;

    void StartTestGrop();
    void EndTest(float result, Ref<PerformanceTest> test);
    void Conclude(float res);
    void ShowDebug();
    float TotalTime() const;

    float detectingTime = 0;  ///< seconds left
    float maxTime_ = 0;
    int index = 0;
    std::vector<std::pair<Ref<PerformanceTest>, float>> testResults;
    bool testEnd = false;
    bool startTesting = false;
};

}  // namespace game
