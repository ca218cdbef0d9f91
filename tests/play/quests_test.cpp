/*
 * Plays quests from start to end in a running city and checks what the player would notice:
 * dialogs, marks, GPS line, timer, music, feed lines, pay and purchases. A fixture starts the game
 * for each test and supplies helpers that find quests by name, walk the hero into places, tap
 * through panels and kill bystanders. Tests drive the game by key presses, taps and teleports,
 * then poll the quest manager, the profile and on-screen labels until a condition holds or time
 * runs out. Order matters throughout: an open dialog or complete panel pauses play, so it has to
 * be dismissed before the hero can walk on.
 */
#include "engine/input/input_feed.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/items/game_item.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/localization/localization_manager.h"
#include "game/marks/map/mark_for_mini_map.h"
#include "game/marks/screen/ui_mark_manager.h"
#include "game/marks/screen/ui_mark_view.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "game/quests/model/start_spontaious_quest.h"
#include "game/quests/points/quest_points.h"
#include "game/quests/rewards/qwest_complete_view_controller.h"
#include "game/quests/rewards/qwest_timer_manager.h"
#include "game/quests/tasks/point_tasks.h"
#include "game/quests/tasks/vehicle_tasks.h"
#include "game/traffic/gps/gps_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/world/pick_ups/pick_up_kinds.h"
#include "game/world/sound/background_music.h"
#include "sample/quests/quest_list.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace quests = sample::quests;
namespace places = sample::places;

class Quests : public CityPlay {
protected:
    // Each test begins in a freshly started city with the traffic host inactive, so cars from it
    // don't disturb the walks. A test that needs traffic has to switch the host back on, and one
    // that calls Start() again has to switch it off again.
    void SetUp() override {
        Start();
        if (const auto traffic = FindInScenes<TrafficManager>()) traffic->Host().SetActive(false);
        Wait(0.5f);
    }

    static GameEventManager& Manager() { return *GameEventManager::instance; }
    // Scans allQwests for the first quest of that name and throws on an unknown one, so a misspelt
    // name ends the test with a message instead of a null dereference. IsActive and Target both go
    // through here and throw likewise.
    static Qwest& Quest(std::string_view name) {
        for (const auto& quest : Manager().allQwests) {
            if (quest->Name == name) return *quest;
        }
        throw Error("no quest {}", name);
    }
    static bool IsActive(std::string_view name) { return Manager().IsActive(Quest(name)); }
    // A quest counts as placed while some QwestStart in the scenes carries it. Starts with an
    // empty Qwest are skipped before the name is read.
    static bool IsPlaced(std::string_view name) {
        return std::ranges::any_of(FindAllInScenes<QwestStart>(), [&](const Ref<QwestStart>& start) {
            return start->Qwest && start->Qwest->Name == name;
        });
    }
    static Ref<Object> Target(std::string_view name) { return Quest(name).GetQwestTarget(); }

    /// Taps through the dialog on screen until it closes.
    [[nodiscard]] bool ReadDialog() {
        // Caps the loop so that a dialog which keeps reopening or ignores taps can't hang the
        // test; after the last tap the final check decides the result.
        constexpr int kMostTaps = 12;
        for (int tap = 0; tap < kMostTaps && IsShown("DialogPanel/Card"); ++tap) {
            // The card can be up before its Continue button is, so the button gets up to two
            // seconds on each round. If it fails to come, the dialog is stuck and the caller gets
            // false.
            if (!WaitUntil([] { return IsShown("DialogPanel/Card/Continue"); }, 2)) return false;
            Tap("DialogPanel/Card/Continue");
            Wait(0.2f);
        }
        // With no dialog open from the start, the loop is skipped and this returns true, so true
        // means that no card is left, not that one was read.
        return WaitUntil([] { return !IsShown("DialogPanel/Card"); }, 2);
    }

    /// Waits for the quest-complete panel and goes on from it.
    [[nodiscard]] bool ContinueFromCompletePanel() {
        // False covers two cases: the button didn't appear within four seconds, or the panel was
        // still there two seconds after the tap.
        if (!WaitUntil([] { return IsShown("QuestComplete/Panel/Card/Buttons/Continue"); }, 4)) return false;
        Tap("QuestComplete/Panel/Card/Buttons/Continue");
        return WaitUntil([] { return !IsShown("QuestComplete/Panel"); }, 2);
    }

    /// The hero brings down the nearest living person of that faction, or of any; false when there is none.
    static bool KillNearest(Faction faction = Faction::NoneFaction) {
        std::vector<Ref<HumanoidStatusNPC>> living;
        for (const auto& npc : FindAllInScenes<HumanoidStatusNPC>()) {
            // NoneFaction works as a wildcard here, so this helper can't be asked for people whose
            // own faction is NoneFaction and no others.
            if (!npc->IsDead() && (faction == Faction::NoneFaction || npc->Faction == faction)) living.push_back(npc);
        }
        // std::ranges::min needs a non-empty range. Returning false instead lets callers use this
        // method as a WaitUntil condition that retries until somebody turns up.
        if (living.empty()) return false;
        // Picks by distance to the hero, the first one found winning a tie, and hands the hero to
        // Die as the one responsible, so that the death can count for the hero's task.
        std::ranges::min(living, {}, [](const auto& npc) {
            return Distance(npc->Host().Position(), Hero().Host().Position());
        })->Die(Hero());
        return true;
    }

    /// Puts the hero a few steps south of a place, facing it, and walks it there.
    [[nodiscard]] bool WalkInto(Vec3 place, const std::function<bool()>& arrived) {
        // The zero rotation faces along +z, so starting 4 lower on z puts the place straight
        // ahead: for a place at (10, 0, 20) the hero stands at (10, 0, 16) and W leads into it.
        Hero().Host().SetPose(place - Vec3{0, 0, 4}, Quat::Euler(0, 0, 0));
        Wait(0.3f);
        KeyDown(Key::W);
        // The result is kept until W is released. Returning or asserting straight from the wait
        // could leave the key down, and the hero would walk on through whatever the test does
        // next.
        const bool done = WaitUntil(arrived, 6);
        KeyUp(Key::W);
        return done;
    }
};

// The dialog has to be read first, since play is paused while it is open. The half second after it
// gives the mark time to settle on the target before its text is compared.
TEST_F(Quests, TheQuestMarkReadsTheWholeMetresToTheTargetAndPulses) {
    ASSERT_TRUE(WalkInto(quests::kErrandStart, [] { return IsActive(quests::kErrand); }));
    ASSERT_TRUE(ReadDialog());
    Wait(0.5f);
    const auto& mark = UIMarkManager::Instance()->m_StaticMark;
    ASSERT_TRUE(mark.mark->Host().IsActive());
    const auto& view = dynamic_cast<const UIMarkView&>(*mark.mark);
    const float metres = Distance(Hero().Host().Position(), Target(quests::kErrand)->Position());
    // A reference to the label's own string, so it follows later changes to the text; the shade
    // further down is copied, because it has to be compared with a later value.
    const std::string& shown = view.m_DistanceLabel->Text;
    ASSERT_TRUE(shown.ends_with(" M")) << shown;
    // std::stoi reads the leading digits and stops at the space, so "57 M" gives 57. The tolerance
    // of 1.5 covers the rounding to whole metres plus a little movement of the hero.
    EXPECT_NEAR(std::stoi(shown), metres, 1.5f) << "the hero may still be stepping";
    const Color shade = view.m_Image->Color;
    Wait(0.3f);
    EXPECT_NE(view.m_Image->Color, shade) << "it pulses";
    Screenshot("quests-mark");
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::Ru);
    Wait(0.1f);
    Screenshot("quests-mark-ru");
    // Back to English, the language in which the other tests compare label texts.
    LocalizationManager::Instance()->ChangeLanguage(LanguageType::En);
}

// Follows one quest through its whole life: placed, started, explained, pointed at, paid, and
// replaced on the map by its follow-up. The restart at the end shows that this state comes from
// what was saved and not from what the running game remembered.
TEST_F(Quests, AnErrandIsWalkedToItsEndAndItsFollowUpStaysAfterARestart) {
    ASSERT_TRUE(IsPlaced(quests::kErrand));
    EXPECT_FALSE(IsPlaced(quests::kErrandBack)) << "not before its parent is done";
    ASSERT_TRUE(WalkInto(quests::kErrandStart, [] { return IsActive(quests::kErrand); }));
    ASSERT_TRUE(WaitUntil([] { return IsShown("DialogPanel/Card"); }, 2)) << "the first task's dialog opens";
    EXPECT_TRUE(GameplayUtils::OnPause()) << "and play waits for it";
    // The dialog types its text gradually, so the full sentence is waited for; comparing at once
    // would meet a part of it.
    ASSERT_TRUE(WaitUntil([] { return AnyLabelSays("Take this to the tower, would you?"); }, 4)) << "typed out";
    Screenshot("quests-errand-dialog");
    Tap("DialogPanel/Card/Continue");
    EXPECT_TRUE(WaitUntil([] { return AnyLabelSays("And don't open it."); }, 4)) << "continuing goes on";
    ASSERT_TRUE(ReadDialog());
    EXPECT_FALSE(GameplayUtils::OnPause());
    EXPECT_TRUE(WaitUntil([] { return AnyLabelSays("'An errand' starting."); }, 3));

    const Ref<Object> point = Target(quests::kErrand);
    ASSERT_TRUE(point);
    // The target sits exactly on the goal apart from float error, which is all that 0.01 allows.
    EXPECT_LT(Distance(point->Position(), quests::kErrandGoal), 0.01f);
    Wait(0.5f);
    EXPECT_LT(Distance(Manager().MMMark->Host().Position(), quests::kErrandGoal), 0.01f) << "the map follows";
    EXPECT_TRUE(GPSManager::instance->qwestLine.Enabled) << "and so does the GPS";
    Screenshot("quests-errand-started");

    // Read just before the last walk, so that the difference afterwards is the reward alone,
    // whatever the hero owned at the start.
    const int money = PlayerInfoManager::Money();
    ASSERT_TRUE(WalkInto(quests::kErrandGoal, [] { return !IsActive(quests::kErrand); }));
    EXPECT_EQ(PlayerInfoManager::Money() - money, quests::kQuestMoney) << "the reward is paid";
    ASSERT_TRUE(WaitUntil([] { return IsShown("QuestComplete/Panel/Card/Buttons/Continue"); }, 4)) << "and shown";
    Wait(0.3f);  // the panel fades in
    EXPECT_TRUE(GameplayUtils::OnPause());
    EXPECT_TRUE(AnyLabelSays(std::to_string(quests::kQuestMoney)));
    EXPECT_TRUE(AnyLabelSays(std::to_string(quests::kQuestExperience)));
    Screenshot("quests-errand-paid");
    ASSERT_TRUE(ContinueFromCompletePanel());
    EXPECT_FALSE(GameplayUtils::OnPause());
    // The feed stands still while the panel pauses play, so this line can be expected only after
    // ContinueFromCompletePanel.
    EXPECT_TRUE(WaitUntil([] { return AnyLabelSays("'An errand' complete!"); }, 3)) << "the feed goes on with play";
    EXPECT_TRUE(IsPlaced(quests::kErrandBack));
    EXPECT_FALSE(IsPlaced(quests::kErrand));
    EXPECT_FALSE(GPSManager::instance->qwestLine.Enabled);
    Screenshot("quests-errand-done");

    // Ends the session and begins another, which makes the game place its quest starts afresh from
    // the saved profile.
    Quit();
    Start();
    EXPECT_FALSE(IsPlaced(quests::kErrand)) << "done stays done";
    EXPECT_TRUE(IsPlaced(quests::kErrandBack));
}

// The type of the current task shows which stage the job is at. The expected path is steal, drive,
// back to steal after getting out early, drive again, leave the car at the point, done.
TEST_F(Quests, GettingOutOfTheStolenCarEarlySendsTheJobBackAndLeavingItAtThePointEndsIt) {
    ASSERT_TRUE(WalkInto(quests::kCarJobStart, [] { return IsActive(quests::kCarJob); }));
    Qwest& job = Quest(quests::kCarJob);
    EXPECT_TRUE(dynamic_cast<StealAVehicleTask*>(job.GetCurrentTask().Get()));

    // A fatal assertion inside a helper returns from that helper alone. This wrapper stops the
    // test too, which matters because the next line reads the car the hero got into.
    ASSERT_NO_FATAL_FAILURE(GetIntoTheParkedCar());
    const Ref<DrivableVehicle> car = The<PlayerInteractionsManager>().LastDrivableVehicle;
    ASSERT_TRUE(WaitUntil([&] { return dynamic_cast<DriveToPointTask*>(job.GetCurrentTask().Get()); }, 3));
    Screenshot("quests-car-drive");
    // E gets the hero out as well as in. Pressed here, before the goal is reached, it has to send
    // the job back a stage.
    Press(Key::E);
    ASSERT_TRUE(WaitUntil([&] { return dynamic_cast<StealAVehicleTask*>(job.GetCurrentTask().Get()); }, 6))
        << "out too early: back to stealing it";

    // The task can go back before the hero is fully out, so inVehicle has to clear before the hero
    // is moved beside the car.
    ASSERT_TRUE(WaitUntil([] { return !The<PlayerInteractionsManager>().inVehicle; }, 6));
    // Back in from the pavement beside it.
    The<PlayerInteractionsManager>().TeleportPlayerToPosition(car->Host().PointToWorld({2.2f, -0.3f, -1}));
    ASSERT_TRUE(WaitUntil([] { return IsShown("GetInButton"); }, 6));
    Press(Key::E);
    ASSERT_TRUE(WaitUntil([&] { return dynamic_cast<DriveToPointTask*>(job.GetCurrentTask().Get()); }, 12));
    // Sets the car 14 units before the goal on z, facing +z and slightly above the ground, so that
    // holding W drives it straight onto the point.
    car->Host().SetPose(quests::kCarJobGoal + Vec3{0, 0.6f, -14}, Quat::Euler(0, 0, 0));
    KeyDown(Key::W);
    // As in WalkInto, the outcome is stored and W released before the assertion can leave the
    // test.
    const bool arrived = WaitUntil([&] { return dynamic_cast<LeaveACarAtPointTask*>(job.GetCurrentTask().Get()); }, 8);
    KeyUp(Key::W);
    ASSERT_TRUE(arrived);
    // Brakes to below speed 1 so that the car stays near the goal; the distance check and getting
    // out both depend on it having stopped there.
    KeyDown(Key::S);
    EXPECT_TRUE(WaitUntil([&] { return car->Speed() < 1; }, 4));
    KeyUp(Key::S);
    Screenshot("quests-car-leave");
    EXPECT_LT(Distance(car->Host().Position(), quests::kCarJobGoal), 10.0f);
    ASSERT_TRUE(
        WaitUntil([] { return IsShown("GetOutButton") && The<PlayerInteractionsManager>().IsPossibleGetOut(); }, 6));
    Press(Key::E);
    // The message is evaluated only on failure, when the job is still active, so the current task
    // isn't dereferenced after a successful end.
    ASSERT_TRUE(WaitUntil([] { return !IsActive(quests::kCarJob); }, 8))
        << The<PlayerInteractionsManager>().inVehicle << job.GetCurrentTask()->TaskText;
    EXPECT_TRUE(QwestProfile::QwestStatus().contains(quests::kCarJob));
    // Either outcome counts as taken away: the car object is destroyed, which empties the Ref, or
    // it is merely made inactive.
    EXPECT_TRUE(WaitUntil([&] { return !car || !car->Host().IsActive(); }, 6)) << "the car is taken away";
}

// While a timed quest runs it is held in CurrentTimeQwest, and other starts can't be taken. The
// test then uses up the clock and checks that everything the race had claimed is released.
TEST_F(Quests, ATimedQuestHoldsTheOtherStartsAndHasItsMusicAndExtraTime) {
    ASSERT_TRUE(WalkInto(quests::kRaceStart, [] { return IsActive(quests::kRace); }));
    EXPECT_EQ(Manager().CurrentTimeQwest, Quest(quests::kRace));
    const Ref<SoundSource> music = BackgroundMusic::instance->GetAudioSource();
    EXPECT_EQ(music->Clip(), BackgroundMusic::instance->TimeQuestClip);
    EXPECT_TRUE(music->IsPlaying());

    // A passing check spends the full six seconds of WalkInto, since it has to see that the errand
    // does not start even with the hero walking through its point.
    EXPECT_FALSE(WalkInto(quests::kErrandStart, [] { return IsActive(quests::kErrand); }));
    EXPECT_TRUE(IsPlaced(quests::kErrand)) << "its start point waits";

    // The race goes from one ReachPointTask to another, so the type alone wouldn't show progress;
    // the task must also differ from the first in TasksList.
    ASSERT_TRUE(WalkInto(quests::kRaceFirst, [] {
        return dynamic_cast<ReachPointTask*>(Quest(quests::kRace).GetCurrentTask().Get()) &&
               Quest(quests::kRace).GetCurrentTask() != Quest(quests::kRace).TasksList.front().get();
    }));
    EXPECT_TRUE(WaitUntil([] { return AnyLabelSays("+10 seconds"); }, 3));
    QwestTimerManager& timer = The<QwestTimerManager>();
    EXPECT_TRUE(IsShown("QuestTimer/Time"));
    // More time left than the race began with shows that the bonus was added. Waits put in before
    // this check eat into those ten seconds.
    EXPECT_GT(timer.TimeLeft(), quests::kRaceSeconds) << "the extra time is on the clock";
    Screenshot("quests-timed-extra");

    timer.currentTimerValue = 2;  // the rest of the race, spent standing still
    ASSERT_TRUE(WaitUntil([] { return AnyLabelSays("00:01"); }, 3)) << "the countdown shows the last second";
    ASSERT_TRUE(WaitUntil([] { return !IsActive(quests::kRace); }, 4)) << "and fails the race at zero";
    EXPECT_TRUE(WaitUntil([] { return AnyLabelSays("'Against the clock' failed!"); }, 3));
    EXPECT_FALSE(IsShown("QuestTimer/Time"));
    EXPECT_FALSE(Manager().CurrentTimeQwest);
    EXPECT_TRUE(IsPlaced(quests::kRace)) << "its start point is back";
    EXPECT_FALSE(music->IsPlaying()) << "its music stops";
    Screenshot("quests-timed-failed");
}

// The quest is over as soon as it starts, so IsActive might never be seen true by polling. The
// walk therefore waits for the quest's name in the saved status instead.
TEST_F(Quests, AQuestThatEndsAsItStartsBlocksNoOther) {
    ASSERT_TRUE(
        WalkInto(quests::kShortcutStart, [] { return QwestProfile::QwestStatus().contains(quests::kShortcut); }));
    EXPECT_FALSE(Manager().CurrentTimeQwest);
    ASSERT_TRUE(ContinueFromCompletePanel()) << "it pays at once";
    EXPECT_FALSE(IsShown("QuestTimer/Time")) << "and its countdown is over";
    EXPECT_TRUE(WaitUntil([] { return Hero().Host().Position().y > 40; }, 3)) << "up on the tower";
    Screenshot("quests-shortcut");

    // This start would be refused if the finished quest were still held in CurrentTimeQwest, as
    // the race test shows.
    ASSERT_TRUE(WalkInto(quests::kErrandStart, [] { return IsActive(quests::kErrand); }));
}

TEST_F(Quests, TheQuestPagesTabsListTheQuestsUnderWayAndEveryQuestWithItsPay) {
    ASSERT_TRUE(WalkInto(quests::kErrandStart, [] { return IsActive(quests::kErrand); }));
    ASSERT_TRUE(ReadDialog());
    const std::string row = "QuestsPage/Card/Active/Quests/Content/QuestRow(Clone)";
    const std::string all = "QuestsPage/Card/All/Rows/Content";
    // Inactive children of the list are left out of the count, so only rows that are on show are
    // compared with allQwests. The texts are then checked on one known row, found by its title in
    // capitals.
    const auto expectEveryQuest = [&] {
        const auto rows = engine::FindObject(all)->Children();
        EXPECT_EQ(std::ranges::count_if(rows, [](const auto& mission) { return mission->IsActive(); }),
                  std::ssize(Manager().allQwests))
            << "a row for every quest, whether taken, done or not yet placed";
        const auto errand = std::ranges::find_if(rows, [](const auto& mission) {
            return mission->FindChild("Name")->template Get<Label>().Text == "AN ERRAND";
        });
        // Ends the lambda before the iterator is dereferenced; the test itself carries on after
        // the call.
        ASSERT_NE(errand, rows.end());
        EXPECT_EQ((*errand)->FindChild("Money")->Get<Label>().Text, std::to_string(quests::kQuestMoney));
        EXPECT_EQ((*errand)->FindChild("Experience")->Get<Label>().Text, std::to_string(quests::kQuestExperience));
    };
    // English comes last, so the test ends in that language. The row check runs on that pass
    // alone, because it searches for an English title.
    for (const LanguageType language : {LanguageType::Ru, LanguageType::En}) {
        LocalizationManager::Instance()->ChangeLanguage(language);
        Tap("MenuButtons/Pause");
        Tap("PausePage/Quests");
        ASSERT_TRUE(WaitUntil([&] { return IsShown(row); }, 3)) << "the quests under way open first";
        EXPECT_FALSE(IsShown(all));
        Wait(0.2f);  // the rows of the last opening are gone by the next frame
        Tap(row + "/More");
        Wait(1);
        Screenshot(fmt::format("quests-page-{}", EnumName(language)));
        Tap("QuestsPage/Card/AllTab");
        EXPECT_TRUE(IsShown(all));
        EXPECT_FALSE(IsShown(row));
        Wait(0.3f);
        Screenshot(fmt::format("quests-page-all-{}", EnumName(language)));
        if (language == LanguageType::En) expectEveryQuest();
        Tap("QuestsPage/Card/ActiveTab");
        EXPECT_TRUE(IsShown(row));
        // The two keys lead back out of the menus, so that the next language can begin from the
        // pause button again.
        Press(Key::Escape);
        Press(Key::Return);
    }
}

// Two quests are taken, in a known order, so that the active list has a second row to pick. The
// list of all quests is then scrolled to its end by each kind of input in turn.
TEST_F(Quests, BothQuestListsSlideByDragWheelAndArrowKeysAndARowsTitleMarksItsQuest) {
    ASSERT_TRUE(WalkInto(quests::kErrandStart, [] { return IsActive(quests::kErrand); }));
    ASSERT_TRUE(ReadDialog());
    ASSERT_TRUE(WalkInto(quests::kCarJobStart, [] { return IsActive(quests::kCarJob); }));
    ASSERT_TRUE(ReadDialog());
    Tap("MenuButtons/Pause");
    Tap("PausePage/Quests");
    const std::string rows = "QuestsPage/Card/Active/Quests/Content";
    ASSERT_TRUE(WaitUntil([&] { return IsShown(rows + "/QuestRow(Clone)"); }, 3));
    Wait(0.2f);  // the rows of the last opening are gone by the next frame
    // The second row's title marks its quest, which the HUD then follows.
    const auto titles = FindObject(rows)->Children();
    // Exactly two: a row left from an earlier opening would shift the index and the wrong title
    // would be touched.
    ASSERT_EQ(titles.size(), 2u);
    const Rect second = titles[1]->FindChild("TitleBar")->Get<Widget>().ScreenRect();
    Touch(0, second.Center());
    Wait(0.05f);
    Lift(0);
    Wait(0.1f);
    // Rows stand in the order in which the quests were taken, so the second one belongs to the car
    // job.
    EXPECT_EQ(Manager().MarkedQwest.Get(), &Quest(quests::kCarJob));

    Tap("QuestsPage/Card/AllTab");
    const std::string view = "QuestsPage/Card/All/Rows";
    auto& scroll = FindObject(view)->Get<ScrollView>();
    // Screen y grows upwards, and the last row is in sight once its lower edge is no lower than
    // the view's, give or take 1. With the view at y 100, a row at 40 is still hidden and one at
    // 99.5 is in sight.
    const auto lastRowInView = [&] {
        const Rect last = FindObject(view + "/Content")->Children().back()->Get<Widget>().ScreenRect();
        return last.y >= ScreenRectOf(view).y - 1;
    };
    // One way of scrolling: move makes a single attempt and is repeated by the loop below, while
    // name goes into the failure message.
    struct Way {
        const char* name;
        std::function<void()> move;
    };
    const Way ways[] = {
        {"a drag upwards over the rows",
         [&] {
             const Vec2 from = CentreOf(view);
             Touch(0, from);
             // Moves the finger in four steps of 25, ending 100 above where it began. The short
             // waits let the game see each position as part of one drag rather than a jump.
             for (int step = 1; step <= 4; ++step) {
                 Wait(0.05f);
                 Touch(0, from + Vec2{0, 25.f * static_cast<float>(step)});
             }
             Lift(0);
             Wait(0.5f);
         }},
        {"the wheel turned towards the player",
         [&] {
             InputFeed::MoveMouse(CentreOf(view), {});
             InputFeed::TurnWheel(-1);
             Wait(0.5f);
         }},
        {"the down arrow", [&] { Press(Key::Down, 0.4f); }},
    };
    // If the last row were in sight from the start, the loop would make no move and each way would
    // pass without being tried.
    ASSERT_FALSE(lastRowInView()) << "there are more quests than rows in sight";
    for (const Way& way : ways) {
        // Each way starts from the same unscrolled position, so none profits from what the one
        // before it did. Eight attempts are allowed before it counts as failed.
        scroll.SetScroll(0);
        Wait(0.1f);
        for (int tries = 0; tries < 8 && !lastRowInView(); ++tries) way.move();
        EXPECT_TRUE(lastRowInView()) << way.name << " brings the last quest into sight";
    }
    ShootInBothLanguages("quests-page-all-end");
}

// Giving up happens inside the paused menu: the quest has to be inactive and placed again right
// after the tap, while the page's own message may take a moment to show.
TEST_F(Quests, GivingUpFromTheQuestPagePutsTheQuestBackOnTheMap) {
    ASSERT_TRUE(WalkInto(quests::kErrandStart, [] { return IsActive(quests::kErrand); }));
    ASSERT_TRUE(ReadDialog());
    const std::string row = "QuestsPage/Card/Active/Quests/Content/QuestRow(Clone)";
    Tap("MenuButtons/Pause");
    Tap("PausePage/Quests");
    ASSERT_TRUE(WaitUntil([&] { return IsShown(row); }, 3));
    EXPECT_FALSE(IsShown("QuestsPage/Card/Active/Message"));
    Tap(row + "/More");
    Wait(1);
    EXPECT_TRUE(AnyLabelSays("GO TO THE TOWER")) << "an open row shows the task";
    Tap(row + "/GiveUp");
    EXPECT_FALSE(IsActive(quests::kErrand));
    EXPECT_TRUE(IsPlaced(quests::kErrand));
    EXPECT_TRUE(WaitUntil([] { return IsShown("QuestsPage/Card/Active/Message"); }, 2)) << "no quest is left under way";
}

// The quest runs in stages: reach the corner, collect cases dropped by killed gangsters, then kill
// with a lent weapon. The lock on the weapon set and the refusal of cars belong to the last stage,
// and the lock has to be lifted at its end.
TEST_F(Quests, TheGangsCasesAreTakenAndThenTheYardClearedWithTheWeaponThatTheQuestLends) {
    ASSERT_TRUE(WalkInto(quests::kGangWarStart, [] { return IsActive(quests::kGangWar); }));
    Qwest& war = Quest(quests::kGangWar);
    ASSERT_TRUE(WalkInto(places::kGangCorner.Position, [&] { return war.GetCurrentTask() != war.TasksList[0].get(); }));
    const auto kill = [](Faction faction) { return KillNearest(faction); };

    for (int item = 1; item <= quests::kGangWarItems; ++item) {
        // The condition itself does the killing: it returns false while no gangster is alive, and
        // the first true, after one kill, ends the wait.
        ASSERT_TRUE(WaitUntil([&] { return kill(Faction::Gang); }, 30)) << "a gangster to take a case from";
        Ref<QuestPickUp> dropped;
        ASSERT_TRUE(WaitUntil(
            [&] {
                dropped = Nearest<QuestPickUp>(Hero().Host().Position());
                // Nearest can return a pick-up that belongs to no task; RelatedTask singles out
                // one that the quest still waits for.
                return dropped && dropped->RelatedTask;
            },
            2));
        if (item == 2) Screenshot("quests-case");
        ASSERT_TRUE(WalkInto(dropped->Host().Position(), [&] { return !dropped->RelatedTask; }));
        // The third case completes the task, so the status already speaks of the next one and
        // isn't compared. Both 3s here are written out and have to change along with
        // kGangWarItems.
        EXPECT_TRUE(war.GetQwestStatus().ends_with(fmt::format("Item collected {}/3", item)) || item == 3)
            << war.GetQwestStatus();
    }

    WeaponController& weapons = *PlayerManager::Instance()->DefaultWeaponController;
    ASSERT_TRUE(WaitUntil([] { return GameEventManager::instance->MassacreTaskActive; }, 2));
    EXPECT_TRUE(weapons.WeaponSet.Locked) << "the quest's weapon stays in hand";
    EXPECT_FALSE(The<PlayerInteractionsManager>().InteractionsAllowed()) << "and cars are refused";
    // On to the square, where people are about.
    The<PlayerInteractionsManager>().TeleportPlayerToPosition(places::kStart.Position, places::kStart.Rotation());
    Wait(1);
    // Any living person counts, so the hero is first moved to where people are. The long limit
    // leaves time for new ones to appear once those nearby are dead.
    for (int victim = 0; victim < quests::kGangWarKills; ++victim) {
        ASSERT_TRUE(WaitUntil([&] { return kill(Faction::NoneFaction); }, 120)) << "victim " << victim;
        Wait(0.2f);
    }
    ASSERT_TRUE(WaitUntil([] { return !IsActive(quests::kGangWar); }, 3));
    EXPECT_FALSE(GameEventManager::instance->MassacreTaskActive);
    EXPECT_FALSE(weapons.WeaponSet.Locked);
    EXPECT_EQ(PoliceRelation(), 0) << "the police have forgotten";
    Screenshot("quests-yard-cleared");
}

// Plays the same quest twice: once failed by coming too close, then started again and finished by
// keeping the distance. The second run also shows that a failed quest can be retaken.
TEST_F(Quests, TailingTheCourierWithinItsBandEndsTheTaskAndComingTooCloseFailsItOnce) {
    // SetUp made this host inactive, so a plain search would miss it; the courier's test needs
    // traffic running.
    FindInScenes<TrafficManager>(Search::IncludeInactive)->Host().SetActive(true);
    const auto tail = [] { return Manager().GetSpyingQuestTarget(); };
    // Puts the hero straight behind the car along its heading, and does nothing once the car is
    // gone. With the car at (0, 0, 50) facing +z, follow(40) gives (0, 0.1, 10).
    const auto follow = [&](float behind) {
        if (const Ref<Object> car = tail())
            Hero().Host().SetPosition(car->Position() - car->Forward() * behind + Vec3{0, 0.1f, 0});
    };
    // Contains fatal assertions, which would leave only this lambda, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE before they use tail().
    const auto startTailing = [&] {
        ASSERT_TRUE(WalkInto(quests::kTailStart, [] { return IsActive(quests::kTail); }));
        ASSERT_TRUE(WalkInto(places::kPark.Position + Vec3{0, 0, 12}, [&] { return static_cast<bool>(tail()); }));
    };
    const auto failedLines = [] {
        return std::ranges::count_if(FindAllInScenes<Label>(),
                                     [](const Ref<Label>& label) { return label->Text == "'The courier' failed!"; });
    };

    ASSERT_NO_FATAL_FAILURE(startTailing());
    Wait(1);
    follow(5);
    ASSERT_TRUE(WaitUntil([] { return !IsActive(quests::kTail); }, 2)) << "too close";
    ASSERT_TRUE(WaitUntil([&] { return failedLines() > 0; }, 3));
    // Gives a second failure line time to appear; counting at once could miss a failure that is
    // reported twice.
    Wait(1);
    EXPECT_EQ(failedLines(), 1);
    EXPECT_FALSE(tail()) << "the car is gone";
    EXPECT_TRUE(IsPlaced(quests::kTail));

    ASSERT_NO_FATAL_FAILURE(startTailing());
    const float start = Distance(tail()->Position(), Hero().Host().Position());
    EXPECT_TRUE(start >= Manager().MinDistance && start <= Manager().MaxDistance) << start;
    EXPECT_TRUE(IsShown("SpyingSlider"));
    EXPECT_EQ(Target(quests::kTail), tail()) << "the marks follow the car";
    const auto seconds = static_cast<float>(Manager().SpyingQuestDuration);
    // The hero is put back into the band at each poll. The wait is meant to run out, which takes
    // half the quest's duration and brings the progress to about 50%, with a point either way for
    // timing.
    EXPECT_FALSE(WaitUntil(
        [&] {
            follow(40);
            return !tail();
        },
        seconds / 2))
        << "kept in the band, the car stays";
    Screenshot("quests-spying");
    EXPECT_TRUE(AnyLabelSays("50%") || AnyLabelSays("49%") || AnyLabelSays("51%"));
    // Half the duration is left, so a limit of the whole duration leaves ample room.
    ASSERT_TRUE(WaitUntil(
        [&] {
            follow(40);
            return !IsActive(quests::kTail);
        },
        seconds));
    EXPECT_TRUE(QwestProfile::QwestStatus().contains(quests::kTail));
    EXPECT_FALSE(IsShown("SpyingSlider"));
}

// The quest lends a weapon for a set number of kills, takes it back, and offers it for sale once
// the hero reaches the park. Starting from a fixed sum makes the final balance exact.
TEST_F(Quests, TheAnsweredPhoneQuestEndsByOfferingTheDrawnWeaponAtAShareOfItsPrice) {
    constexpr int kSavings = 1'000'000;
    PlayerInfoManager::SetMoney(kSavings);
    ASSERT_TRUE(Manager().TryStartSpontaiousQuest());
    ASSERT_TRUE(WaitUntil([] { return IsShown("Phone/Answer"); }, 2)) << "the phone rings";
    Tap("Phone/Answer");
    ASSERT_TRUE(IsActive(quests::kCallDrop)) << "answering starts the first call's quest";

    // First the parcel's weapon is lent for a try, with the police after the hero for what it does.
    const GameItem& item = *StartSpontaiousQuest::Instance()->rewardItemWeapon;
    // Casting to a reference throws if the drawn item isn't a weapon, so lent is taken from a real
    // weapon item. It is the prefab that the slots are compared with below.
    const Ref<Weapon> lent = dynamic_cast<const GameItemWeapon&>(item).Weapon;
    WeaponController& weapons = *PlayerManager::Instance()->DefaultWeaponController;
    const auto holds = [&] {
        return std::ranges::any_of(weapons.WeaponSet.Slots,
                                   [&](const auto& slot) { return slot.WeaponPrefab == lent; });
    };
    ASSERT_TRUE(WaitUntil([] { return Manager().MassacreTaskActive; }, 2));
    EXPECT_TRUE(weapons.WeaponSet.Locked);
    // Fatal, because the weapon is dereferenced two lines further on.
    ASSERT_TRUE(weapons.CurrentWeapon());
    EXPECT_TRUE(holds());
    // The weapon in hand is an instance whose name may carry a suffix after the prefab's, hence a
    // comparison of the beginning only.
    EXPECT_TRUE(weapons.CurrentWeapon()->Host().Name().starts_with(lent->Host().Name())) << "it is in hand";
    Screenshot("quests-call-try-out");
    Qwest& drop = Quest(quests::kCallDrop);
    for (int victim = 0; victim < quests::kCallDropKills; ++victim) {
        ASSERT_TRUE(WaitUntil([] { return KillNearest(); }, 60)) << "victim " << victim;
        Wait(0.2f);
    }
    ASSERT_TRUE(WaitUntil([] { return !Manager().MassacreTaskActive; }, 2));
    EXPECT_TRUE(IsActive(quests::kCallDrop)) << "on to the park";
    EXPECT_EQ(drop.GetCurrentTask(), drop.TasksList[1].get());
    EXPECT_EQ(PoliceRelation(), 0) << "the police have forgotten";
    EXPECT_FALSE(weapons.WeaponSet.Locked);
    EXPECT_FALSE(holds()) << "the lent weapon is given back";

    ASSERT_TRUE(WalkInto(places::kPark.Position, [] { return !IsActive(quests::kCallDrop); }));
    ASSERT_TRUE(WaitUntil([] { return IsShown("QuestComplete/Panel/Card/Buttons/Buy"); }, 3))
        << "its end offers the weapon";
    // The expected price comes from the controller's own calculation with the current discount.
    // The last argument is false for the weapon and true for the car in the next test.
    const int price =
        QwestCompleteViewController::OfferPrice(item, StartSpontaiousQuest::Instance()->discountValue, false);
    EXPECT_TRUE(AnyLabelSays("We are offering you the following goods:"));
    EXPECT_TRUE(AnyLabelSays(item.Host().Name()));
    EXPECT_TRUE(AnyLabelSays("Wanna buy it?"));
    Wait(0.3f);
    Screenshot("quests-call-offer");

    Tap("QuestComplete/Panel/Card/Buttons/Buy");
    Wait(0.1f);
    // Savings plus reward minus one price: with a reward of 500 and a price of 3,000, 997,500
    // would be left. A second charge or a missing reward would change the sum.
    EXPECT_EQ(PlayerInfoManager::Money(), kSavings + quests::kQuestMoney - price) << "paid for once, after the reward";
    EXPECT_TRUE(ShopManager::BoughtAlredy(item));
    EXPECT_FALSE(IsShown("QuestComplete/Panel/Card/Buttons/Buy"));
    ASSERT_TRUE(ContinueFromCompletePanel());
}

TEST_F(Quests, TheSecondCallLendsTheDrawnCarForADriveAndThenOffersIt) {
    constexpr int kSavings = 1'000'000;
    // Starts again with the first call's quest already marked done in the profile, so that the
    // next call brings the second quest without playing the first.
    Start({.Arrange = [] { QwestProfile::SetQwestStatus({{quests::kCallDrop, true}}); }});
    // The new start brings traffic back, so what SetUp did has to be repeated.
    FindInScenes<TrafficManager>()->Host().SetActive(false);
    PlayerInfoManager::SetMoney(kSavings);
    ASSERT_TRUE(Manager().TryStartSpontaiousQuest());
    ASSERT_TRUE(WaitUntil([] { return IsShown("Phone/Answer"); }, 2));
    Tap("Phone/Answer");
    ASSERT_TRUE(IsActive(quests::kCallPickUp)) << "the first call is answered already";
    Qwest& pickUp = Quest(quests::kCallPickUp);

    ASSERT_TRUE(WalkInto(places::kQuay.Position,
                         [&] { return dynamic_cast<CheckAVehicleTast*>(pickUp.GetCurrentTask().Get()); }));
    const GameItem& item = *StartSpontaiousQuest::Instance()->rewardItemCar;
    // Read after the quay is reached, when the quest has got to the stage of checking the car and
    // the car has been put out.
    const Ref<Object> lent = StartSpontaiousQuest::Instance()->questCar;
    ASSERT_TRUE(lent) << "the car on offer waits by the slipway";
    The<PlayerInteractionsManager>().TeleportPlayerToPosition(lent->PointToWorld({2.2f, -0.3f, -1}));
    ASSERT_TRUE(WaitUntil([] { return IsShown("GetInButton"); }, 6));
    Press(Key::E);
    ASSERT_TRUE(WaitUntil([&] { return dynamic_cast<DriveToPointBuyCarTask*>(pickUp.GetCurrentTask().Get()); }, 12));
    // Compares object identity, so getting into some other car nearby wouldn't pass.
    EXPECT_EQ(&The<PlayerInteractionsManager>().LastDrivableVehicle->Host(), lent.Get());
    Screenshot("quests-call-car");

    lent->SetPose(quests::kCarJobGoal + Vec3{0, 0.6f, -14}, Quat::Euler(0, 0, 0));
    KeyDown(Key::W);
    const bool arrived =
        WaitUntil([&] { return dynamic_cast<FinishDrivingBuyTask*>(pickUp.GetCurrentTask().Get()); }, 8);
    KeyUp(Key::W);
    ASSERT_TRUE(arrived);
    // Reaching the point by car isn't the end of the quest; the offer has to wait until the hero
    // has walked to the hand-over place.
    EXPECT_FALSE(IsShown("QuestComplete/Panel/Card/Buttons/Buy")) << "not before the parcel is handed over";

    // Out of the car, and on foot to the gate.
    ASSERT_TRUE(WaitUntil([] { return IsShown("GetOutButton"); }, 6));
    Press(Key::E);
    // The walk sets the hero's own pose and needs him on foot, so getting out has to be finished
    // first.
    ASSERT_TRUE(WaitUntil([] { return !The<PlayerInteractionsManager>().IsDrivingAVehicle(); }, 6));
    ASSERT_TRUE(WalkInto(quests::kCallHandOver, [] { return !IsActive(quests::kCallPickUp); }));
    ASSERT_TRUE(WaitUntil([] { return IsShown("QuestComplete/Panel/Card/Buttons/Buy"); }, 3))
        << "its end offers the car";
    EXPECT_TRUE(AnyLabelSays(item.Host().Name()));
    Wait(0.3f);
    Screenshot("quests-call-car-offer");
    const int price =
        QwestCompleteViewController::OfferPrice(item, StartSpontaiousQuest::Instance()->discountValue, true);
    Tap("QuestComplete/Panel/Card/Buttons/Buy");
    Wait(0.1f);
    EXPECT_EQ(PlayerInfoManager::Money(), kSavings + quests::kQuestMoney - price);
    EXPECT_TRUE(ShopManager::BoughtAlredy(item));
}

}  // namespace
}  // namespace test
