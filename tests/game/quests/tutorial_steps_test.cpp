/*
 * Drives the tutorial's steps by name and through quest tasks, and checks what they leave behind:
 * the text on show, the stored preferences, the lit controls, the marks and the car.
 * TutorialStepsTest builds a manager on an inactive host and sets the shared instances itself, so
 * a test can call the static step functions at once. Tests that need highlights or marks add them
 * before a task starts. QuestFrom then links a task to a plain successor, so a finished step can
 * be seen as the quest moving on.
 */
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "game/marks/screen/mark_container.h"
#include "game/marks/screen/ui_mark_manager.h"
#include "game/player/player.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/tasks/point_tasks.h"
#include "game/quests/tasks/tutorial_tasks.h"
#include "game/quests/tutorial/start_game_manager.h"
#include "game/quests/tutorial/tutorial_highlight.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/quests/tutorial/tutorial_step.h"
#include "game/quests/tutorial/ui_highlights_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Preferences;
using T = TypeTextTutorial;

// Texts are looked up by the numeric value of T, so the list needs an entry for every value that a
// test asks for.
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
        // The step functions are static and are handed no manager, so both instances have to point
        // here before a step starts.
        TutorialManager::instance = tutorial;
        TutorialGate::instance = tutorial;
        start.player = host.Add<Player>();
        tutorial->Player = start.player->Host();
    }

    /// The lit controls, one for each kind, under a darkening that starts down.
    UIHighlightsManager& Highlights() {
        Object& host = Object::Create("Highlights");
        host.SetActive(false);
        auto& highlights = host.Add<UIHighlightsManager>();
        highlights.fadeOutImage = Object::Create("Fade");
        // Highlights are added in the order in which the enum lists its members, because they are
        // looked up by the enum's value. A different order would light the wrong control.
        for (const auto& member : engine::EnumOf<ObjectHightLight_Type>().Members()) {
            auto& lit = host.CreateChild(std::string(member.Name)).Add<Ulq::TutorialHighlight>();
            lit.SetEnabled(false);
            highlights.tutorialHighlights.push_back(lit);
        }
        UIHighlightsManager::instance = highlights;
        return highlights;
    }

    /// The HUD's marks, which the fight puts on its target.
    static void AddMarks() {
        auto& marks = Make<UIMarkManager>();
        marks.m_Camera = Make<engine::Camera>();
        marks.m_MarkParent = Object::Create("Marks");
        marks.m_MarksData = Asset::Create<MarkListBase>();
        // The mark and the arrow are both registered under the kill mark's type, the one the fight
        // asks for.
        marks.m_MarksData->Add({.markType = kKillMarkType});
        auto& view = Make<UIMarkViewBase>("Mark");
        view.m_Image = view.Host().Add<engine::Image>();
        view.m_CanvasGroup = view.Host().Add<engine::FadeGroup>();
        marks.m_UIMarkSimplePrefab = view;
        marks.m_ArrowData = Asset::Create<ArrowListBase>();
        marks.m_ArrowData->Add({.markType = kKillMarkType});
        marks.m_ArrowParent = Object::Create("Arrows");
        auto& arrow = Make<SearchArrowVehicleBase>("Arrow");
        arrow.arrow = arrow.Host().CreateChild("Pointer");
        arrow.particle = arrow.Host().Add<engine::ParticleEmitter>();
        marks.m_ArrowPrefab = arrow;
    }

    /// A quest of `first` and an ordinary task after it, under way at `first`.
    static std::shared_ptr<Qwest> QuestFrom(const std::shared_ptr<BaseTask>& first) {
        auto quest =
            std::make_shared<Qwest>(std::vector<std::shared_ptr<BaseTask>>{first, std::make_shared<BaseTask>()});
        // The link to the next task is set by hand, and every task is initialised with its quest
        // before the first one starts. The caller owns the quest and may drop it when just the
        // effects of starting the task matter.
        first->NextTask = quest->TasksList[1];
        for (const auto& task : quest->TasksList) task->Init(*quest);
        quest->MoveToTask(first);
        return quest;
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
    // The first three texts go when their step finishes. The driving text stays, since the player
    // still needs it during the drive that follows.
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
    // The default of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(Preferences::GetInt("SpecialStartDialog", -1), 0);
    EXPECT_TRUE(tutorial->canOpenCar);
    EXPECT_EQ(Preferences::GetInt("canOpenCar"), 1);

    // A step name outside the tutorial changes no text, so the driving text left by the last case
    // is still the single one on show.
    TutorialStep::Start("Reach the docks");
    for (int i = 0; i < kTextCount; ++i)
        EXPECT_EQ(tutorial->txtTutorials[i]->IsActive(), i == static_cast<int>(T::Drive));
}

TEST_F(TutorialStepsTest, OnlyArrivingAtTheFinishWinsTheTutorial) {
    const auto task = std::make_shared<DriveToPointTask>();
    DriveToPointTask& drive = *task;
    // The task carries the name of its tutorial step, and the same name is used below to finish
    // that step as an arrival.
    drive.TaskText = "DriveToFinishedTutorial_7";
    TutorialStep::Start("ClickIncreaseSpeed_6");

    // As a skip, a death or quitting ends the task: it finishes without the point reached.
    drive.Finished(true);
    EXPECT_FALSE(Shown(T::Drive));
    EXPECT_FALSE(tutorial->finishedTutorial);
    EXPECT_EQ(Preferences::GetInt("finishedTutorial"), 0);

    // Finishing the step by name is what counts as arriving. It sets the flag and stores it, which
    // ending the task above did not do.
    TutorialStep::Finish(drive.TaskText, true);
    EXPECT_TRUE(tutorial->finishedTutorial);
    EXPECT_EQ(Preferences::GetInt("finishedTutorial"), 1);
    EXPECT_EQ(Preferences::GetInt("canOpenCar"), 1);
}

TEST_F(TutorialStepsTest, ThePracticeFightMarksItsTargetAndEndsOnlyWithTheTutorialNpc) {
    AddMarks();
    auto fight = std::make_shared<Shooting_TutorialTask>();
    // Sets the health before the fight starts; the check after the fight expects the maximum to be
    // NormalHealth once the quest has moved on.
    tutorial->startGameManager->SetPlayerHealth(true);
    const auto quest = QuestFrom(fight);
    EXPECT_TRUE(Shown(T::Kill));
    // The mark is found by its object's name among all active objects. The list is kept in a local
    // because the iterator found below points into it.
    const std::vector<Ref<Object>> objects = engine::AllObjects();
    const auto search = std::ranges::find(objects, "SearchProcessing_Shooting_TutorialTask",
                                          [](const Ref<Object>& object) { return object->Name(); });
    ASSERT_NE(search, objects.end()) << "the target is marked";
    // Holds a reference rather than the iterator, so that the last check can see the object go:
    // the reference turns false once the object is destroyed.
    const Ref<Object> marks = *search;

    // A death that is not reported as the tutorial NPC's must leave the quest at the fight. The
    // attack event on the next lines is what ends it, moves the quest on and hides the text.
    fight->NpcKilledEvent({}, Faction::NoneFaction, nullptr, nullptr);
    EXPECT_EQ(quest->GetCurrentTask(), fight.get()) << "another death is no win";
    fight->AttackTutorialNpcEvent();
    EXPECT_NE(quest->GetCurrentTask(), fight.get());
    EXPECT_FALSE(Shown(T::Kill));
    EXPECT_FLOAT_EQ(tutorial->startGameManager->player->Health.Max, StartGameManager::NormalHealth);
    // Destruction takes effect during the frame, so the reference is tested after one has run.
    RunFrames();
    EXPECT_FALSE(marks);
}

TEST_F(TutorialStepsTest, TheWalkPutsTheSignOutAndTheDriveLiftsTheDarkeningUnderItsText) {
    Object::Create("GameEventManager").Add<GameEventManager>();
    UIHighlightsManager& highlights = Highlights();
    tutorial->Effect = Object::Create("Sign");

    auto walk = std::make_shared<Moving_TutorialTask>();
    walk->checkingEffect = true;
    walk->DialogData = "A dialog that a quiet walk must not play";
    QuestFrom(walk);
    // Starting the walk is enough to put the sign out; no frame has run and no point has been
    // reached.
    EXPECT_FALSE(tutorial->Effect->IsActive());
    EXPECT_TRUE(tutorial->turningOff);

    // A second quest starts at the drive, which has to show its text and lift the darkening in the
    // same step, or the player would drive behind the fade.
    auto drive = std::make_shared<DrivingCarTask>();
    QuestFrom(drive);
    EXPECT_TRUE(Shown(T::Drive));
    EXPECT_FALSE(highlights.fadeOutImage->IsActive());
}

TEST_F(TutorialStepsTest, TheCarStepBringsTheCarBesideThePlayerAndLightsTheOpenCarButtonUntilItEnds) {
    UIHighlightsManager& highlights = Highlights();
    Object& car = Object::Create("TutorialCar");
    car.SetActive(false);
    tutorial->carTutorialPrefab = car;
    tutorial->Player->SetPosition({10, 0, 5});
    // Reads the highlight anew at each call, so the same check serves before and after the step.
    // The index is the enum's value, as Highlights() lays the list out.
    const auto lit = [&] {
        return highlights.tutorialHighlights[static_cast<size_t>(ObjectHightLight_Type::btnOpenCar)]->IsEnabled();
    };

    auto open = std::make_shared<OpenCarTask>();
    const auto quest = QuestFrom(open);
    EXPECT_TRUE(lit());
    // Inactive objects are included and the name is matched by its beginning, so a copy with a
    // longer name counts too. The player stands at x 10, which puts the car at x 11 with y and z
    // unchanged; the template left at its own place does not match.
    const auto cars =
        std::ranges::count_if(engine::AllObjects(engine::Search::IncludeInactive), [](const Ref<Object>& object) {
            return object->Name().starts_with("TutorialCar") && object->Position() == Vec3(11, 0, 5);
        });
    EXPECT_EQ(cars, 1) << "one car, a metre to the right of the player";

    // The click ends the step: the quest goes on to the ordinary task, and both the highlight and
    // the darkening are switched off.
    open->ClickItemEvent();
    EXPECT_NE(quest->GetCurrentTask(), open.get());
    EXPECT_FALSE(lit());
    EXPECT_FALSE(highlights.fadeOutImage->IsActive());
}

}  // namespace
}  // namespace game
