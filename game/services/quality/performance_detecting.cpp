/*
 * OnStart checks the memory and starts the first test group; from there the tests' end events
 * drive the run. EndTest records scores and, when a group is done or the mean has dropped too low,
 * moves on to StartTestGrop, which starts the next group or calls Conclude. Conclude maps the mean
 * to a quality level and loads the menu, or shows the result panel and leaves the next move to
 * PlayAnyway. The progress bar follows its own countdown in OnStep and has no say in when the run
 * ends.
 */
#include "game/services/quality/performance_detecting.h"

#include <cmath>
#include <limits>

#include "engine/math/scalar.h"
#include "engine/reflect/description.h"
#include "engine/reflect/enum.h"
#include "engine/services/device.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/profile/base_profile.h"
#include "game/core/shell/load_scene_controller.h"
#include "game/services/quality/quality_manager.h"

namespace game {
namespace {

struct LevelThreshold {
    float Above;
    int Level;
};

// The order must stay from highest to lowest, since Conclude takes the first threshold that the
// score exceeds. The comparison is strict: 95 exactly gives high quality, not ultra.
constexpr LevelThreshold kLevels[] = {
    {PerformanceDetecting::ResultToUltraQuality, QualityManager::UltraQualityLevelIndex},
    {PerformanceDetecting::ResultToHighQuality, QualityManager::HighQualityLevelIndex},
    {PerformanceDetecting::ResultToMidQuality, QualityManager::MidQualityLevelIndex},
    {PerformanceDetecting::ResultToLowQuality, QualityManager::LowQualityLevelIndex},
};

constexpr engine::Rect kDebugBox{15, 60, 500, 200};

// PerformanceDetectingManager reads this mark at the menu and sends the player back to the
// benchmark while it is unset.
void StoreDetected() {
    BaseProfile::StoreValue(true, engine::EnumName(SystemSettingsList::PerformanceDetected));
}

}  // namespace

ENGINE_TYPE(PerformanceDetecting);

void TestGroup::Describe(Description<TestGroup>& type) {
    type.Field("Name", &TestGroup::Name).Field("PerformanceTests", &TestGroup::PerformanceTests);
}

void PerformanceDetecting::Describe(Description<PerformanceDetecting>& type) {
    type.Field("TestGroups", &PerformanceDetecting::TestGroups)
        .Field("ResultPanel", &PerformanceDetecting::ResultPanel)
        .Field("MainMenuLoader", &PerformanceDetecting::MainMenuLoader)
        .Field("ProgressBar", &PerformanceDetecting::ProgressBar)
        .Field("ProgressText", &PerformanceDetecting::ProgressText)
        .Field("Test", &PerformanceDetecting::Test)
        .Field("IsDebug", &PerformanceDetecting::IsDebug)
        .Method("PlayAnyway", &PerformanceDetecting::PlayAnyway);
}

void PerformanceDetecting::OnStart() {
    startTesting = true;
    const int memory = engine::Device::MemoryMb();
    if (Test) Test->Text = fmt::format("{} MB", memory);
    if (IsDebug) engine::Gui::Pass().AddOnce(this, &PerformanceDetecting::ShowDebug);
    // A score of 0 exceeds no threshold, so too little memory leads straight to the result panel
    // without running a test.
    if (memory < MinRam) return Conclude(0);
    index = 0;
    StartTestGrop();
    // The run may already be over here, for instance when there are no groups. Setting the
    // countdown then would undo the zero that Conclude stored and start the progress bar for
    // nothing.
    if (testEnd) return;
    maxTime_ = detectingTime = TotalTime();
    // The upper limit is at least one step, so the slider's range is never empty even if the total
    // time is zero.
    if (ProgressBar) ProgressBar->SetLimits(0, std::max(maxTime_, Time::kStep));
}

// Tests in a group run side by side, so a group lasts as long as its longest test, and the groups
// add up. Groups of 1 and 3 seconds and of 2 seconds give 5.
float PerformanceDetecting::TotalTime() const {
    float total = 0;
    for (const TestGroup& group : TestGroups) {
        float longest = 0;
        for (const Ref<PerformanceTest>& test : group.PerformanceTests) {
            if (test) longest = std::max(longest, test->DetectingTime);
        }
        total += longest;
    }
    return total;
}

float PerformanceDetecting::CalcResult() const {
    if (testResults.empty()) return std::numeric_limits<float>::quiet_NaN();
    float sum = 0;
    for (const auto& [test, score] : testResults) sum += score;
    return sum / static_cast<float>(testResults.size());
}

void PerformanceDetecting::StartTestGrop() {
    // Written so that no score yet, which is not a number, goes on.
    if (index < static_cast<int>(TestGroups.size()) && !(CalcResult() < ResultToMidQuality)) {
        for (const Ref<PerformanceTest>& test : engine::At(TestGroups, index).PerformanceTests) {
            // Listening starts before Init, so that an end raised from within Init would not be
            // missed.
            test->EndTestingEvent.AddOnce(this, &PerformanceDetecting::EndTest);
            test->Init();
        }
        return;
    }
    Conclude(CalcResult());
}

void PerformanceDetecting::EndTest(float result, Ref<PerformanceTest> test) {
    // Concluding early doesn't stop the other tests of the group, so their late results arrive
    // here and must not start a second conclusion.
    if (testEnd) return;
    if (!test->IsNotReturnResults) {
        // A test holds one entry at most: a repeated result replaces the old score instead of
        // weighing twice in the mean.
        const auto recorded = std::ranges::find(testResults, test, &std::pair<Ref<PerformanceTest>, float>::first);
        if (recorded == testResults.end()) {
            testResults.emplace_back(test, result);
        } else {
            recorded->second = result;
        }
    }
    const auto& group = engine::At(TestGroups, index).PerformanceTests;
    const bool allEnded = std::ranges::all_of(group, [](const Ref<PerformanceTest>& each) { return each->IsEnd; });
    // A low mean ends the run without waiting for the rest of the group. Scores of 80 and 10 give
    // 45, so StartTestGrop refuses to go on and concludes with low quality. A test whose score is
    // not counted still has to end before its group does.
    if (!allEnded && !(CalcResult() < ResultToMidQuality)) return;
    ++index;
    StartTestGrop();
}

void PerformanceDetecting::Conclude(float res) {
    testEnd = true;
    detectingTime = 0;
    // A score that is not a number fails every comparison, so a run without recorded scores ends
    // at the panel, like one of 20 or less.
    const auto level = std::ranges::find_if(kLevels, [res](const LevelThreshold& each) { return res > each.Above; });
    if (level == std::end(kLevels)) {
        if (ResultPanel) ResultPanel->SetActive(true);
        // Low quality is applied, but the device is not marked as measured. Unless the player
        // chooses to play anyway, the menu will ask for the benchmark again.
        QualityManager::ChangeQuality(QualityManager::LowQualityLevelIndex, false);
        return;
    }
    QualityManager::ChangeQuality(level->Level, false);
    // The mark is stored before the menu loads, so that the menu's check finds it.
    StoreDetected();
    if (ResultPanel) ResultPanel->SetActive(false);
    MainMenuLoader->Load();
}

void PerformanceDetecting::PlayAnyway() {
    if (ResultPanel) ResultPanel->SetActive(false);
    StoreDetected();
    // The quality stays as Conclude left it; only the mark and the scene change are made up for
    // here.
    MainMenuLoader->Load();
}

void PerformanceDetecting::OnStep() {
    if (!startTesting) return;
    detectingTime -= Time::kStep;
    // The second condition guards the division below. With 5 seconds in all and 2 left, done is
    // 0.6 and the text reads 60%.
    if (detectingTime > 0 && maxTime_ > 0) {
        const float done = 1 - detectingTime / maxTime_;
        if (ProgressBar) ProgressBar->SetValue(maxTime_ * done);
        if (ProgressText) ProgressText->Text = fmt::format("{}%", engine::ToInt(done * 100));
        return;
    }
    // This is reached on every step after the countdown ends, so it only sets final values that
    // can be set again without harm.
    if (ProgressText) ProgressText->Text = "100%";
    if (ProgressBar) {
        ProgressBar->SetValue(ProgressBar->Maximum());
        ProgressBar->Host().SetActive(false);
    }
}

void PerformanceDetecting::OnDisable() {
    engine::Gui::Pass().Remove(this, &PerformanceDetecting::ShowDebug);
}

void PerformanceDetecting::ShowDebug() {
    engine::Gui::Box(kDebugBox);
    const std::string lines[] = {
        fmt::format("Result: {}", CalcResult()),
        fmt::format("Test ended: {}", testResults.size()),
        fmt::format("RAM: {}", Test ? Test->Text : std::string()),
    };
    float top = kDebugBox.y;
    for (const std::string& line : lines) {
        engine::Gui::Label({kDebugBox.x, top, kDebugBox.width, engine::Gui::kRowHeight}, line);
        top += engine::Gui::kRowHeight;
    }
}

}  // namespace game
