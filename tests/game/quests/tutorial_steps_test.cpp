#include "engine/physics/colliders.h"
#include "engine/storage/preferences.h"
#include "game/quests/tasks/point_tasks.h"
#include "game/quests/tutorial/start_game_manager.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/quests/tutorial/tutorial_step.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Preferences;
using T = TypeTextTutorial;

constexpr int kTextCount = 8;

/// The tutorial's manager with its texts, none shown, on objects that stay idle.
class TutorialStepsTest : public test::EngineTest {
protected:
    TutorialStepsTest() {
        Object& host = Object::Create("Tutorial");
        host.SetActive(false);
        auto& start = host.Add<StartGameManager>();
        start.CharacterSensor = host.Add<engine::SphereCollider>();
        tutorial = host.Add<TutorialManager>();
        tutorial->startGameManager = start;
        for (int i = 0; i < kTextCount; ++i) {
            Object& text = Object::Create(fmt::format("Text{}", i));
            text.SetActive(false);
            tutorial->txtTutorials.push_back(text);
        }
        TutorialManager::instance = tutorial;
    }

    bool Shown(T text) const { return tutorial->txtTutorials[static_cast<size_t>(text)]->IsActive(); }

    Ref<TutorialManager> tutorial;
};

TEST_F(TutorialStepsTest, EachStepShowsItsTextAndTheDrivingTextLastsIntoTheDrive) {
    struct Case {
        std::string_view step;
        T text;
        bool shownAfterFinish;
    };
    const Case cases[] = {
        {"ClickJoyStick_0", T::Move, false},
        {"ClickSelectGun_2", T::ClickUseWeapon, false},
        {"GetACar_5", T::ApproachCar, false},
        {"ClickIncreaseSpeed_6", T::Drive, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        TutorialStep::Start(c.step);
        EXPECT_TRUE(Shown(c.text));
        TutorialStep::Finish(c.step, true);
        EXPECT_EQ(Shown(c.text), c.shownAfterFinish);
    }
    EXPECT_EQ(Preferences::GetInt("SpecialStartDialog", -1), 0);
    EXPECT_TRUE(tutorial->canOpenCar);
    EXPECT_EQ(Preferences::GetInt("canOpenCar"), 1);

    TutorialStep::Start("Reach the docks");
    for (int i = 0; i < kTextCount; ++i)
        EXPECT_EQ(tutorial->txtTutorials[i]->IsActive(), i == static_cast<int>(T::Drive));
}

TEST_F(TutorialStepsTest, OnlyArrivingAtTheFinishWinsTheTutorial) {
    const auto task = std::make_shared<DriveToPointTask>();
    DriveToPointTask& drive = *task;
    drive.TaskText = "DriveToFinishedTutorial_7";
    TutorialStep::Start("ClickIncreaseSpeed_6");

    // As a skip, a death or quitting ends the task: it finishes without the point reached.
    drive.Finished(true);
    EXPECT_FALSE(Shown(T::Drive));
    EXPECT_FALSE(tutorial->finishedTutorial);
    EXPECT_EQ(Preferences::GetInt("finishedTutorial"), 0);

    TutorialStep::Finish(drive.TaskText, true);
    EXPECT_TRUE(tutorial->finishedTutorial);
    EXPECT_EQ(Preferences::GetInt("finishedTutorial"), 1);
    EXPECT_EQ(Preferences::GetInt("canOpenCar"), 1);
}

}  // namespace
}  // namespace game
