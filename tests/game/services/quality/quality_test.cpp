/*
 * Checks how a quality level is chosen, stored and applied, and how the benchmark picks one from
 * test scores. QualityTest starts a manager beside a waiting panel; a chosen level is stored
 * immediately but reaches the renderer after the panel's wait, so the tests run time on either
 * side of that moment. BenchmarkTest builds an inactive benchmark from groups of tests and starts
 * it by activating its object. FixedTest reports a known score, which lets the averages be
 * followed by hand, while the processor and creation tests run for real.
 */
#include <cmath>
#include <optional>

#include "engine/render/render_quality.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/services/service_settings.h"
#include "engine/ui/slider.h"
#include "game/core/profile/base_profile.h"
#include "game/core/shell/load_scene_controller.h"
#include "game/services/quality/cpu_test.h"
#include "game/services/quality/instantiate_test.h"
#include "game/services/quality/performance_detecting.h"
#include "game/services/quality/quality_button.h"
#include "game/services/quality/quality_manager.h"
#include "game/services/quality/quality_slider.h"
#include "game/services/quality/waiting_panel_controller.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using namespace game;

class QualityTest : public test::EngineTest {
protected:
    QualityManager& Boot() {
        // The waiting panel is made before the manager, so that it is there for a change requested
        // at start-up. The frame below lets the manager start.
        auto& waiting = Make<WaitingPanelController>("Waiting");
        waiting.PanelWaiting = Object::Create("Panel");
        waiting.PanelWaiting->SetActive(false);
        auto& manager = Make<QualityManager>("Quality");
        RunFrames(1);
        return manager;
    }
};

TEST_F(QualityTest, AChosenLevelIsTheLowOneAppliedUnderTheWaitingPanel) {
    Boot();
    // Longer than the panel's wait, so that one begun at start-up is over and cannot mix with the
    // change made below.
    RunSeconds(3.1f);
    auto& high = Make<QualityButton>("High");
    high.QualityLvl = QualityManager::QualityLvls::High;
    high.OnStateObject = Object::Create("HighOn");
    auto& low = Make<QualityButton>("Low");
    low.OnStateObject = Object::Create("LowOn");
    // Puts the renderer at a level other than the expected one, so the later change can be seen.
    RenderQuality::SetLevel(0);

    high.SetQualityLvl();
    EXPECT_EQ(QualityManager::QualityLevel(), QualityManager::LowQualityLevelIndex);
    EXPECT_EQ(QualityManager::FarClipPlane(), 800);
    EXPECT_TRUE(WaitingPanelController::Instance()->PanelWaiting->IsActive());
    // The wait ends between these two checks: after 1.9 seconds the old level still holds, after
    // 3.1 the new one is applied and the panel is down.
    RunSeconds(1.9f);
    EXPECT_EQ(RenderQuality::Level(), 0);
    RunSeconds(1.2f);
    EXPECT_EQ(RenderQuality::Level(), QualityManager::LowQualityLevelIndex);
    EXPECT_FALSE(WaitingPanelController::Instance()->PanelWaiting->IsActive());
    // The buttons show the level in force and not the one pressed, so Low lights up although High
    // was chosen.
    EXPECT_TRUE(low.OnStateObject->IsActive());
    EXPECT_FALSE(high.OnStateObject->IsActive());
    EXPECT_TRUE(QualityManager::CustomQualitySettings());
}

TEST_F(QualityTest, ASecondChangeDuringTheWaitCancelsTheFirst) {
    auto& waiting = Make<WaitingPanelController>("Waiting");
    waiting.PanelWaiting = Object::Create("Panel");
    int first = 0, second = 0;
    waiting.StartWaiting({&waiting, [&] { ++first; }});
    RunSeconds(1);
    waiting.StartWaiting({&waiting, [&] { ++second; }});
    // By now 4.1 seconds have passed since the first request, more than its wait, so a count of 0
    // means it was cancelled and not just late.
    RunSeconds(3.1f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(QualityTest, AStoredHighLevelStartsWithFullResolutionAndTheStoredTraffic) {
    Screen::SetSize(1000, 600);
    // All three values are stored before Boot(), since the manager reads them as it starts.
    QualityManager::SetCountVehicles(20);
    QualityManager::SetCountPedestrians(30);
    BaseProfile::StoreValue(QualityManager::HighQualityLevelIndex, "QualityLevel");
    Boot();
    EXPECT_EQ(QualityManager::ShaderLod(), 800);
    EXPECT_EQ(RenderQuality::MaximumShaderLod(), 800);
    EXPECT_FLOAT_EQ(Screen::RenderScale(), 1);
    EXPECT_EQ(QualityManager::CountVehicles(), 20);
    EXPECT_EQ(QualityManager::CountPedestrians(), 30);
    EXPECT_EQ(QualityManager::QualityLvl(), QualityManager::QualityLvls::High);

    // Going to the low level takes effect without a wait here. It also replaces the stored
    // traffic, 20 and 30, with 15 and 20, the bottom of each range.
    QualityManager::SetQuality(QualityManager::LowQualityLevelIndex, 700, false);
    EXPECT_FLOAT_EQ(Screen::RenderScale(), 0.75f);
    EXPECT_EQ(QualityManager::ShaderLod(), 600);
    EXPECT_EQ(QualityManager::CountVehicles(), 15);
    EXPECT_EQ(QualityManager::CountPedestrians(), 20);
}

TEST_F(QualityTest, TrafficLimitsAreStoredWithinTheirRanges) {
    struct Case {
        void (*Set)(int);
        int (*Get)();
        int Given, Stored;
    };
    // Vehicles are kept within 15 to 25, and pedestrians go no higher than 35. Values inside, such
    // as 16, are stored as given.
    const Case cases[] = {
        {QualityManager::SetCountVehicles, QualityManager::CountVehicles, 12, 15},
        {QualityManager::SetCountVehicles, QualityManager::CountVehicles, 16, 16},
        {QualityManager::SetCountVehicles, QualityManager::CountVehicles, 26, 25},
        {QualityManager::SetCountPedestrians, QualityManager::CountPedestrians, 20, 20},
        {QualityManager::SetCountPedestrians, QualityManager::CountPedestrians, 36, 35},
    };
    for (const Case& each : cases) {
        each.Set(each.Given);
        EXPECT_EQ(each.Get(), each.Stored) << each.Given;
    }
}

TEST_F(QualityTest, TheDrawDistanceSliderClampsTheStoredDistanceAndCountsOnlyThePlayersChoice) {
    Boot();
    RunSeconds(3.1f);
    Object& row = Object::Create("Row");
    // The row stays inactive while it is wired, so the component starts with the slider's limits
    // and the connection in place.
    row.SetActive(false);
    auto& slider = row.CreateChild("Slider").Add<Slider>();
    slider.SetLimits(180, 650);
    slider.SetValue(400);
    auto& distance = row.Add<QualitySlider>();
    slider.Changed.Connect(distance, &QualitySlider::ChangeValue);
    row.SetActive(true);
    // The stored distance wins over the 400 on the slider and is cut to its upper limit of 650.
    // This adjustment must not be marked as the player's own setting.
    EXPECT_EQ(QualityManager::FarClipPlane(), 650);
    EXPECT_FALSE(QualityManager::CustomQualitySettings());

    // A move of the slider does count as a choice, and the distance keeps the whole part, 300.
    slider.SetValue(300.7f);
    EXPECT_EQ(QualityManager::FarClipPlane(), 300);
    EXPECT_TRUE(QualityManager::CustomQualitySettings());
}

class BenchmarkTest : public test::EngineTest {
protected:
    static constexpr float kNever = 1000;  ///< seconds, so that the menu is not loaded

    PerformanceDetecting& Benchmark(std::vector<TestGroup> groups) {
        Object& root = Object::Create("Benchmark");
        // The root is inactive so that nothing runs until a test activates it, when the groups,
        // the panel and the loader are all set.
        root.SetActive(false);
        auto& benchmark = root.Add<PerformanceDetecting>();
        benchmark.TestGroups = std::move(groups);
        benchmark.ResultPanel = root.CreateChild("Result");
        benchmark.ResultPanel->SetActive(false);
        benchmark.MainMenuLoader = root.Add<LoadSceneController>();
        benchmark.MainMenuLoader->Delay = kNever;
        return benchmark;
    }
};

/// Reports the score that it is given after its time.
class FixedTest : public PerformanceTest {
public:
    float Score = 100;
    int Reports = 1;
    void Init() override { left_ = DetectingTime; }
    void EndTesting() override { CallEndTestingEvent(Score, this); }

private:
    void OnStep() override {
        // Nothing happens before Init() sets the time or after it has run out, so the score goes
        // out in a single step, Reports times over.
        if (left_ <= 0) return;
        left_ -= Time::kStep;
        if (left_ > 0) return;
        for (int i = 0; i < Reports; ++i) EndTesting();
    }
    float left_ = 0;
};

TEST_F(BenchmarkTest, TheAverageChoosesWhetherToGoOnAndALowOneEndsAtTheResultPanel) {
    struct Case {
        std::vector<float> Scores;  ///< one group each
        bool Counted;
        bool Offered;
        int GroupsRun;
    };
    // The average is taken after each group. 100, 90 and 80 give 100, 95 and 90, so all three run.
    // A first 40 ends the run with a level chosen, while 10 ends it with the result panel. 100 and
    // 30 average 65, enough to finish without the panel.
    const Case cases[] = {
        {{100, 90, 80}, true, false, 3},
        {{40, 90}, true, false, 1},  // below the middle after the first group, but still the low level
        {{10, 90}, true, true, 1},
        {{100, 30}, true, false, 2},
        {{100}, false, true, 1},  // not counted: no score, no level
    };
    for (const Case& each : cases) {
        Restart();
        // The flag lives in the profile, so it is cleared to keep one case from answering for the
        // next.
        BaseProfile::ClearValue("PerformanceDetected");
        // Enough memory for the tests to run at all; with too little they are skipped.
        ServiceSettings::Current().MemoryMb = 4096;
        std::vector<TestGroup> groups;
        std::vector<Ref<FixedTest>> tests;
        for (const float score : each.Scores) {
            auto& test = Make<FixedTest>();
            test.Score = score;
            test.IsNotReturnResults = !each.Counted;
            tests.push_back(test);
            groups.push_back({"Group", {test}});
        }
        PerformanceDetecting& benchmark = Benchmark(groups);
        benchmark.Host().SetActive(true);
        // Allows a second for each group and half a second to spare.
        RunSeconds(static_cast<float>(each.Scores.size()) + 0.5f);
        EXPECT_TRUE(benchmark.IsFinished());
        EXPECT_EQ(benchmark.ResultPanel->IsActive(), each.Offered) << each.Scores.front();
        // The detection is stored as done when a level was settled, and not when the result panel
        // is offered.
        EXPECT_EQ(BaseProfile::ResolveValue("PerformanceDetected", false), !each.Offered);
        const int run =
            static_cast<int>(std::ranges::count(tests, true, [](const Ref<FixedTest>& t) { return t->IsEnd; }));
        EXPECT_EQ(run, each.GroupsRun) << each.Scores.front();
        // With no counted score there is nothing to average, and the result is not a number. Such
        // a value fails every comparison, so it has to be tested with isnan.
        EXPECT_EQ(std::isnan(benchmark.CalcResult()), !each.Counted);
    }
}

TEST_F(BenchmarkTest, ASecondScoreOfTheSameTestReplacesTheFirst) {
    ServiceSettings::Current().MemoryMb = 4096;
    auto& first = Make<FixedTest>();
    first.Score = 60;
    first.Reports = 2;
    auto& second = Make<FixedTest>();
    second.Score = 80;
    // The second test lasts longer, so the group is still open when the first reports twice. The
    // result is (60 + 80) / 2 = 70; counting the repeated 60 again would give about 66.7.
    second.DetectingTime = 2;
    PerformanceDetecting& benchmark = Benchmark({{"Both", {first, second}}});
    benchmark.Host().SetActive(true);
    RunSeconds(2.5f);
    EXPECT_FLOAT_EQ(benchmark.CalcResult(), 70);
}

TEST_F(BenchmarkTest, TooLittleMemorySkipsTheTests) {
    ServiceSettings::Current().MemoryMb = 512;
    auto& test = Make<FixedTest>();
    PerformanceDetecting& benchmark = Benchmark({{"One", {test}}});
    benchmark.Host().SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(benchmark.ResultPanel->IsActive());
    EXPECT_FALSE(test.IsEnd);
}

TEST_F(BenchmarkTest, TheProcessorTestRepeatsExactly27TimesAndLeavesNoTaskRunning) {
    auto& cpu = Make<CPUTest>();
    EXPECT_EQ(cpu.Repetitions(), 27);
    // Empty until the event arrives, which tells a missing report from a score of any value, even
    // one below zero.
    std::optional<float> result;
    cpu.EndTestingEvent.Add(&cpu, [&](float score, Ref<PerformanceTest>) { result = score; });
    cpu.Init();
    RunSeconds(1.1f);
    EXPECT_TRUE(cpu.IsEnd);
    // A slow machine, such as an emulated one, scores below zero, and none reaches the top: the work takes time.
    ASSERT_TRUE(result);
    EXPECT_LT(*result, 100);
    EXPECT_EQ(*result, cpu.Result);
    // Destroyed here and not left to the teardown, so that its clean-up runs within the test.
    cpu.Host().DestroyNow();
}

TEST_F(BenchmarkTest, TheCreationTestMakesItsCountKeepsTheNewestAndPenalisesFailures) {
    Object& original = Object::Create("Crate");
    auto& test = Make<InstantiateTest>();
    test.InstantiateObjects = {original};
    test.InstantiatePoints = {Object::Create("Point")};
    test.InstantiateObjectsCount = 30;
    // Copies are named by their number and the oldest go first, so of 30 the last five, 26 to 30,
    // remain.
    test.MaxObjectOnScene = 5;
    test.DetectingTime = 0;  // every copy at once, and no more than the count
    test.Result = 100;
    test.Init();
    RunFrames(3);
    EXPECT_TRUE(test.IsEnd);
    // No creation failed, so the starting 100 is untouched.
    EXPECT_FLOAT_EQ(test.Result, 100);
    EXPECT_TRUE(FindObject("30"));
    EXPECT_FALSE(TryFindObject("25"));

    // Without a point to place them at, both creations fail and cost 10 each, from 100 to 80. The
    // second Init() starts a new count but keeps the Result reached before.
    test.InstantiatePoints.clear();
    test.InstantiateObjectsCount = 2;
    test.Init();
    RunFrames(3);
    EXPECT_FLOAT_EQ(test.Result, 80);
}

}  // namespace
