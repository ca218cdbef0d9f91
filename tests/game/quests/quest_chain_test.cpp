/*
 * Runs chains of quests through the GameEventManager and checks which are active, placed, timed,
 * paid, saved and reported. The tests build quests in memory, the fixture writes them out as JSON,
 * and the manager reads its own copies, so a test looks a quest up by name again before it acts on
 * it. HandTask takes the place of a real task: the test moves it by hand and reads its counters.
 * The manager must wake after its list and the countdown are ready. A second fixture adds the
 * tutorial and compares the analytics events sent since the last look.
 */
#include "engine/content/text_asset.h"
#include "engine/reflect/json.h"
#include "engine/services/analytics.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "game/core/channels/game_event.h"
#include "game/core/profile/zarvo_serializier.h"
#include "game/core/shell/consent.h"
#include "game/missions/bosses/mission_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/dialogs/dialog_manager.h"
#include "game/quests/hud/qwest_panel_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "game/quests/model/start_spontaious_quest.h"
#include "game/quests/rewards/qwest_timer_manager.h"
#include "game/quests/tasks/other_tasks.h"
#include "game/quests/tasks/point_tasks.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/services/analytics/tracker_controller.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::AnalyticsEvent;
using testing::ElementsAre;
using Quests = std::vector<std::shared_ptr<Qwest>>;

/// A task that the test moves on or back by hand, and that counts how it ends.
struct HandTask : BaseTask {
    // A finish adds to exactly one of Wins and Losses, so a task that is ended twice shows up as a
    // total of 2.
    int Wins = 0;
    int Losses = 0;
    int Deaths = 0;
    bool FailAgainAsItEnds = false;  ///< as a spying task's car does when it is sent back

    void Next() { MoveOn(); }
    // Only counts, so a test can tell which of several active quests the manager passed the event
    // to.
    void PlayerDeadEvent(DethType) override { ++Deaths; }
    void Back() { FallBack(); }
    void Finished(bool onSucces) override {
        ++(onSucces ? Wins : Losses);
        // The counter has already gone up when this call re-enters the manager, so a second ending
        // of the same task would raise Losses to 2.
        if (!onSucces && FailAgainAsItEnds) GameEventManager::Instance()->QwestFailed(*CurrentQwest);
        BaseTask::Finished(onSucces);
    }

    // Adds no fields of its own to the description, so the counters and FailAgainAsItEnds do not
    // travel through the JSON. The manager's copy starts from the defaults, and a test sets the
    // flag on that copy.
    static void Describe(Description<HandTask>& type) { type.Extends<BaseTask>(); }
};
// Makes the kind known to the reflection. The quests reach the manager as JSON, and Current()
// needs a HandTask back from it, not a plain BaseTask.
ENGINE_TYPE(HandTask);

// Links neighbours both ways in list order: tasks A, B, C give A-B and B-C, so A has no previous
// task and C no next one. Names should differ within a list, as Quest() returns the first match.
std::shared_ptr<Qwest> MakeQuest(std::string name, std::vector<std::shared_ptr<BaseTask>> tasks) {
    auto quest = std::make_shared<Qwest>(std::move(tasks));
    // Copied here because the next line moves the string away; in the other order Name would get a
    // moved-from value.
    quest->Name = name;
    quest->QwestTitle = std::move(name);
    // Written as i + 1 < size() so that an empty list makes no pass. The form size() - 1 would
    // wrap round to a huge number, as the size is unsigned.
    for (size_t i = 0; i + 1 < quest->TasksList.size(); ++i) {
        quest->TasksList[i]->NextTask = quest->TasksList[i + 1];
        quest->TasksList[i + 1]->PrevTask = quest->TasksList[i];
    }
    return quest;
}

class QuestChainTest : public test::EngineTest {
protected:
    /// A manager that reads the quests as the quest list.
    GameEventManager& Manager(const Quests& quests) {
        // A second call, as for another run of the game, makes a new countdown, and Countdown()
        // follows the new one.
        countdown_ = Make<QwestTimerManager>("Countdown");
        countdown_->TimerText = Object::Create("Time").Add<engine::Label>();
        Object& host = Object::Create("GameEventManager");
        // The host is off while the manager is added, so the manager does not wake before
        // SerializedQwests is set. Switching the host on below makes it read the list, and the
        // quests are placed when this method returns.
        host.SetActive(false);
        auto& manager = host.Add<GameEventManager>();
        manager.SerializedQwests = Asset::Create<engine::TextAsset>();
        manager.SerializedQwests->Text = ZarvoSerializier::JSONSerialize(quests);
        host.SetActive(true);
        return manager;
    }

    // The manager's own copies, read from the list.
    static Qwest& Quest(GameEventManager& manager, std::string_view name) {
        // Searches allQwests and not availableQwests, because a quest leaves the latter once it
        // starts.
        for (const auto& quest : manager.allQwests) {
            if (quest->Name == name) return *quest;
        }
        // A misspelt name fails at the lookup itself instead of handing on a null.
        throw engine::Error("no quest {}", name);
    }
    template <class Task = HandTask>
    static Task& Current(const Qwest& quest) {
        // A task of another kind throws std::bad_cast here. The tests also call this after a quest
        // has failed, been cancelled or been claimed: the quest then still answers with the task
        // it stopped at.
        return dynamic_cast<Task&>(*quest.GetCurrentTask());
    }
    // Keeps the manager's order, which the tests compare exactly: a quest put back after a failure
    // comes after those that stayed placed.
    static std::vector<std::string> Placed(const GameEventManager& manager) {
        std::vector<std::string> names;
        for (const Ref<Qwest>& quest : manager.availableQwests) names.push_back(quest->Name);
        return names;
    }
    QwestTimerManager& Countdown() const { return *countdown_; }

private:
    // Empty until Manager() has run, so Countdown() may be used only after it.
    Ref<QwestTimerManager> countdown_;
};

TEST_F(QuestChainTest, TheListKeepsItsLinksAndKindsAndReadsAWrappedOrABareRoot) {
    auto parent = MakeQuest("Parent", {std::make_shared<HandTask>(), std::make_shared<CounterTask>()});
    auto child = MakeQuest("Child", {std::make_shared<HandTask>()});
    // The child stands both in its parent's tree and in the list below, so the writer meets it
    // twice and has to refer to it the second time instead of copying it.
    parent->QwestTree = {child};
    child->ParentQwest = parent;
    auto& counter = dynamic_cast<CounterTask&>(*parent->TasksList[1]);
    counter.TaskChecksCount = 3;
    counter.ReturnTask = parent->TasksList[0];

    const std::string wrapped = ZarvoSerializier::JSONSerialize(Quests{parent, child});
    // Must stop the test on failure: without the key the search below starts at npos, finds
    // nothing, and substr() throws.
    ASSERT_NE(wrapped.find("\"$content\""), std::string::npos);
    // Cuts the bare array out of the wrapped text, from the first bracket after the content key to
    // the last one followed by the type key. With these at 12 and 40 the length is 40 - 12 + 1 =
    // 29, which keeps both brackets.
    const size_t content = wrapped.find('[', wrapped.find("\"$content\""));
    const std::string bare = wrapped.substr(content, wrapped.rfind("],\"$type\"") - content + 1);
    for (const std::string& text : {wrapped, bare}) {
        const auto read = ZarvoSerializier::JSONDeserialize<Quests>(text);
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[0]->QwestTree.at(0), read[1]) << "one record, referred to twice";
        // The links to the parent and between tasks are weak, hence lock(). They keep nothing
        // alive, so read has to own the quests while they are checked.
        EXPECT_EQ(read[1]->ParentQwest.lock(), read[0]);
        const auto& task = read[0]->TasksList;
        EXPECT_EQ(task[0]->NextTask.lock(), task[1]);
        EXPECT_EQ(task[1]->PrevTask.lock(), task[0]);
        const auto* readCounter = dynamic_cast<const CounterTask*>(task[1].get());
        ASSERT_TRUE(readCounter);
        EXPECT_EQ(readCounter->ReturnTask.lock(), task[0]);
        EXPECT_EQ(readCounter->TaskChecksCount, 3);
    }
}

TEST_F(QuestChainTest, AQuestIsPlacedWhenItIsNotDoneAndItsParentIs) {
    auto first = MakeQuest("First", {std::make_shared<HandTask>(), std::make_shared<HandTask>()});
    auto second = MakeQuest("Second", {std::make_shared<HandTask>()});
    auto empty = MakeQuest("Empty", {});
    first->QwestTree = {second};
    second->ParentQwest = first;
    GameEventManager& manager = Manager({first, second, empty});
    // Second waits for its parent to be done, and Empty has no task to run, which leaves First.
    EXPECT_EQ(Placed(manager), (std::vector<std::string>{"First"}));
    EXPECT_EQ(Errors().size(), 1u) << "a quest without tasks is left out, and said so";

    Qwest& quest = Quest(manager, "First");
    manager.StartQwest(quest);
    EXPECT_EQ(manager.MarkedQwest, quest);
    EXPECT_TRUE(Placed(manager).empty());
    Current(quest).Next();
    // Current() already gives the second task here, so its count is 0 while the win sits on the
    // first.
    EXPECT_EQ(Current(quest).Wins, 0);
    EXPECT_EQ(dynamic_cast<HandTask&>(*quest.TasksList[0]).Wins, 1);
    // The second task has no next one, so moving on from it completes the quest.
    Current(quest).Next();
    EXPECT_TRUE(manager.ActiveQwests.empty());
    EXPECT_EQ(Placed(manager), (std::vector<std::string>{"Second"})) << "the follow-up is placed";
    EXPECT_FALSE(manager.MarkedQwest);

    // Another run of the game: the first stays done, and the second is placed at once.
    manager.Host().Destroy();
    // Lets the destruction go through before a new manager is made. The old reference must not be
    // used from here on.
    RunFrames();
    // The list is written again from the same in-memory quests, which play has not touched. That
    // First is done can therefore come only from the saved status.
    GameEventManager& again = Manager({first, second});
    EXPECT_EQ(Placed(again), (std::vector<std::string>{"Second"}));
}

TEST_F(QuestChainTest, AQuestWithAMissingTaskIsNeitherListedNorPlacedAfterItsParent) {
    auto first = MakeQuest("First", {std::make_shared<HandTask>()});
    auto broken = MakeQuest("Broken", {});
    auto second = MakeQuest("Second", {std::make_shared<HandTask>()});
    // Broken stands first in the tree on purpose: the manager has to skip it there as well as in
    // the list, or finishing First would try to place a quest that cannot run.
    first->QwestTree = {broken, second};
    broken->ParentQwest = first;
    second->ParentQwest = first;
    GameEventManager& manager = Manager({first, broken, second});
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(manager.allQwests.size(), 2u) << "the list of all quests has only those that can run";

    Qwest& quest = Quest(manager, "First");
    manager.StartQwest(quest);
    Current(quest).Next();
    EXPECT_EQ(Placed(manager), (std::vector<std::string>{"Second"}));
}

TEST_F(QuestChainTest, FallingBackWithoutAPreviousTaskCompletesTheQuest) {
    auto quest = MakeQuest("Quest", {std::make_shared<HandTask>(), std::make_shared<HandTask>()});
    GameEventManager& manager = Manager({quest});
    Qwest& read = Quest(manager, "Quest");
    manager.StartQwest(read);
    Current(read).Next();
    // PrevTask leads from the second task to the first.
    Current(read).Back();
    EXPECT_EQ(read.GetCurrentTask(), read.TasksList[0].get());
    // The first task has no PrevTask, so the quest ends here, and as a completed one: its name
    // enters the saved status.
    Current(read).Back();
    EXPECT_FALSE(manager.IsActive(read));
    EXPECT_TRUE(QwestProfile::QwestStatus().contains("Quest"));
}

TEST_F(QuestChainTest, ATimedQuestAloneHearsEventsStartsAndResolvesUntilItFails) {
    auto timed = MakeQuest("Timed", {std::make_shared<HandTask>()});
    // A TimerValue makes the quest a timed one. No frames run in this test, so it cannot run out
    // of time by itself and fails only when told to.
    timed->TimerValue = 60;
    auto other = MakeQuest("Other", {std::make_shared<HandTask>()});
    auto later = MakeQuest("Later", {std::make_shared<HandTask>()});
    GameEventManager& manager = Manager({other, timed, later});
    Qwest& otherQuest = Quest(manager, "Other");
    Qwest& timedQuest = Quest(manager, "Timed");
    // The untimed quest has to start first, since none starts while a timed one runs.
    manager.StartQwest(otherQuest);
    manager.StartQwest(timedQuest);
    EXPECT_EQ(manager.CurrentTimeQwest, timedQuest);

    manager.StartQwest(Quest(manager, "Later"));
    EXPECT_FALSE(manager.IsActive(Quest(manager, "Later"))) << "no other starts";
    manager.Event.PlayerDeadEvent(DethType::Falling);
    EXPECT_EQ(Current(otherQuest).Deaths, 0) << "no other hears";
    EXPECT_EQ(Current(timedQuest).Deaths, 1);
    // This is the only task of Other, so the move would complete the quest at any other time.
    Current(otherQuest).Next();
    EXPECT_FALSE(QwestProfile::QwestStatus().contains("Other")) << "nor is another resolved";

    manager.QwestFailed(timedQuest);
    EXPECT_FALSE(manager.CurrentTimeQwest);
    EXPECT_FALSE(manager.IsActive(timedQuest));
    EXPECT_FALSE(Countdown().Counting()) << "its countdown ends with it";
    // Later was refused and so never left the map, while Timed is added again behind it. Other is
    // still active and therefore missing.
    EXPECT_EQ(Placed(manager), (std::vector<std::string>{"Later", "Timed"})) << "a failed quest is back on the map";
}

TEST_F(QuestChainTest, ATimedQuestCountsDownWithItsExtraTimeAndFailsAtZero) {
    auto timed = MakeQuest("Timed", {std::make_shared<HandTask>(), std::make_shared<HandTask>()});
    timed->TimerValue = 2;
    timed->TasksList[1]->AdditionalTimer = 1;
    GameEventManager& manager = Manager({timed});
    Qwest& quest = Quest(manager, "Timed");
    manager.StartQwest(quest);
    ASSERT_TRUE(Countdown().Counting());
    EXPECT_EQ(Countdown().CurrentQwest(), quest);
    Current(quest).Next();
    // No frame has run since the start, so the sum is exact: 2 from the quest and 1 from its
    // second task.
    EXPECT_FLOAT_EQ(Countdown().TimeLeft(), 3) << "the next task's extra second is added";

    // 2.5 seconds lie past the quest's own 2 and short of the total of 3, so a lost extra second
    // would show as a quest that has already failed.
    RunSeconds(2.5f);
    EXPECT_TRUE(manager.IsActive(quest)) << "the extra second still runs";
    // About half a second of the 3 is left, so a short limit is enough.
    EXPECT_TRUE(RunUntil([&] { return !manager.IsActive(quest); }, 1)) << "at zero the quest fails";
    EXPECT_EQ(Current(quest).Losses, 1);
    EXPECT_FALSE(manager.CurrentTimeQwest);
    EXPECT_FALSE(Countdown().Counting());
    EXPECT_EQ(Placed(manager), (std::vector<std::string>{"Timed"}));
}

TEST_F(QuestChainTest, ACompletedOrClaimedQuestPaysItsRewardOnceAndEndsItsCountdown) {
    constexpr int kPay = 300;
    // Made before any quest ends, as the reward goes to the player's money that Money() reads.
    Make<PlayerInfoManager>();
    Quests quests;
    for (const char* name : {"Completed", "Claimed"}) {
        quests.push_back(MakeQuest(name, {std::make_shared<HandTask>()}));
        quests.back()->TimerValue = 60;
        quests.back()->Rewards.MoneyReward = kPay;
    }
    GameEventManager& manager = Manager(quests);
    // Both quests are timed, so the first has to end fully before the second can start. A time
    // quest left set after the first round would block the second.
    for (const bool claimed : {false, true}) {
        Qwest& quest = Quest(manager, claimed ? "Claimed" : "Completed");
        // The second round begins with the first reward already paid, so the gain is compared and
        // not the sum: from 0 the money goes to 300 and then 600, each time 300 more.
        const int before = PlayerInfoManager::Money();
        manager.StartQwest(quest);
        ASSERT_TRUE(Countdown().Counting()) << quest.Name;
        // The quest has one task, which is also its last, so the claim is allowed at once and a
        // single move completes it.
        claimed ? quest.btnClaimOnClick() : Current(quest).Next();
        EXPECT_FALSE(manager.IsActive(quest)) << quest.Name;
        EXPECT_EQ(PlayerInfoManager::Money() - before, kPay) << quest.Name;
        EXPECT_FALSE(Countdown().Counting()) << quest.Name;
        if (claimed) {
            // The claimed quest is no longer active but still has its current task, so this move
            // reaches a quest that has been paid.
            Current(quest).Next();
            EXPECT_EQ(PlayerInfoManager::Money() - before, kPay) << "a move after the claim pays nothing more";
        }
    }
}

TEST_F(QuestChainTest, AQuestThatEndsAsItStartsBlocksNoOther) {
    // With neither a count nor a return task set, the counter moves on as soon as it starts. As
    // the only task it thus completes the quest while StartQwest() is still running.
    auto instant = MakeQuest("Instant", {std::make_shared<CounterTask>()});
    instant->TimerValue = 30;
    auto next = MakeQuest("Next", {std::make_shared<HandTask>()});
    GameEventManager& manager = Manager({instant, next});
    manager.StartQwest(Quest(manager, "Instant"));
    // If StartQwest() set the time quest or the mark after that inner ending, they would stay on a
    // finished quest, and Next could not start.
    EXPECT_FALSE(manager.CurrentTimeQwest);
    EXPECT_FALSE(manager.MarkedQwest);
    EXPECT_TRUE(QwestProfile::QwestStatus().contains("Instant"));
    EXPECT_TRUE(Placed(manager) == std::vector<std::string>{"Next"});

    manager.StartQwest(Quest(manager, "Next"));
    EXPECT_TRUE(manager.IsActive(Quest(manager, "Next")));
}

TEST_F(QuestChainTest, AFailureThatFailsAgainAsItsTaskEndsCountsOnce) {
    auto quest = MakeQuest("Spy", {std::make_shared<HandTask>()});
    GameEventManager& manager = Manager({quest});
    Qwest& read = Quest(manager, "Spy");
    manager.StartQwest(read);
    Current(read).FailAgainAsItEnds = true;
    // QwestFailed() ends the task, whose Finished(false) calls QwestFailed() again for the same
    // quest. The second call has to do nothing, or Losses would pass 1 and the quest could be
    // placed twice.
    manager.QwestFailed(read);
    EXPECT_EQ(Current(read).Losses, 1);
    EXPECT_EQ(Placed(manager), (std::vector<std::string>{"Spy"}));
}

TEST_F(QuestChainTest, ACancelledQuestsTaskLetsGoAsAFailedOneButTheQuestWaitsToBePutBack) {
    auto quest = MakeQuest("Waves", {std::make_shared<HandTask>()});
    GameEventManager& manager = Manager({quest});
    Qwest& read = Quest(manager, "Waves");
    manager.StartQwest(read);
    // Between this call and ResetQwestCancel() the quest is neither active nor placed. That is the
    // difference from a failure, which puts it back at once.
    manager.QwestCancel(read);
    EXPECT_EQ(Current(read).Losses, 1) << "what the task placed or held is let go";
    EXPECT_FALSE(manager.IsActive(read));
    EXPECT_TRUE(Placed(manager).empty());
    manager.ResetQwestCancel(read);
    EXPECT_EQ(Placed(manager), (std::vector<std::string>{"Waves"}));
}

TEST_F(QuestChainTest, TheClaimPaysOnlyTheQuestUnderWayOnItsLastTask) {
    auto claimed = MakeQuest("Claimed", {std::make_shared<HandTask>(), std::make_shared<HandTask>()});
    auto child = MakeQuest("Child", {std::make_shared<HandTask>()});
    claimed->QwestTree = {child};
    child->ParentQwest = claimed;
    GameEventManager& manager = Manager({claimed, child});
    Qwest& read = Quest(manager, "Claimed");
    manager.StartQwest(read);
    // The first of two tasks is current, so the button has to change nothing.
    read.btnClaimOnClick();
    EXPECT_TRUE(manager.IsActive(read)) << "not yet on its last task";

    Current(read).Next();
    read.btnClaimOnClick();
    EXPECT_FALSE(manager.IsActive(read));
    EXPECT_TRUE(QwestProfile::QwestStatus().contains("Claimed"));
    EXPECT_TRUE(Placed(manager).empty()) << "a claim places no follow-ups until the next start";
    // The claim ended the quest without finishing its last task as won, and this late move must
    // not do so either.
    Current(read).Next();
    EXPECT_EQ(Current(read).Wins, 0) << "after a claim the chain stands still";
}

TEST_F(QuestChainTest, ACounterRepeatsTheTasksFromItsReturnUntilItsCount) {
    auto first = std::make_shared<HandTask>();
    auto counter = std::make_shared<CounterTask>();
    // With a count of 3, the first two arrivals at the counter lead back to the first task and the
    // third goes on to the task after it. The first task is therefore done three times.
    counter->TaskChecksCount = 3;
    counter->ReturnTask = first;
    GameEventManager& manager = Manager({MakeQuest("Loop", {first, counter, std::make_shared<HandTask>()})});
    Qwest& quest = Quest(manager, "Loop");
    manager.StartQwest(quest);
    for (int round = 0; round < 2; ++round) {
        // The counter acts as soon as it is reached, so one move is enough to be back at the
        // start.
        Current(quest).Next();
        EXPECT_EQ(quest.GetCurrentTask(), quest.TasksList[0].get()) << "round " << round;
    }
    Current(quest).Next();
    EXPECT_EQ(quest.GetCurrentTask(), quest.TasksList[2].get());
}

TEST_F(QuestChainTest, ThePhoneStaysQuietWhileAMissionRuns) {
    GameEventManager& manager = Manager({MakeQuest("Call", {std::make_shared<HandTask>()})});
    manager.nextSpontaneousQuest = Quest(manager, "Call");
    // Without a branch to offer, the timer is told to stop asking.
    manager.startSpontaniousQuest = Make<StartSpontaiousQuest>("Calls");
    EXPECT_EQ(Errors().size(), 1u) << "a component without its branches says so";
    // The starting point for the comparison: with no mission manager at all the call goes through,
    // so the refusal at the end can come only from the mission.
    ASSERT_TRUE(manager.TryStartSpontaiousQuest());

    Object& missions = Object::Create("Missions");
    // The host stays off for the whole test, so the mission manager does not wake with most of its
    // fields empty.
    missions.SetActive(false);
    auto& mission = missions.Add<MissionManager>();
    mission.OnMissionDefeate = Asset::Create<GameEvent>();
    manager.MissionManager = mission;
    EXPECT_TRUE(manager.TryStartSpontaiousQuest()) << "no mission under way";
    mission.MissionDefeat();  // the mission's closing state
    EXPECT_FALSE(manager.TryStartSpontaiousQuest()) << "the call waits for the mission to end";
}

TEST_F(QuestChainTest, ThePanelListsTheQuestsUnderWayAndGivesOneUpAsAFailure) {
    auto timed = MakeQuest("Timed", {std::make_shared<HandTask>()});
    timed->TimerValue = 60;
    GameEventManager& manager = Manager({timed});
    Qwest& quest = Quest(manager, "Timed");
    manager.StartQwest(quest);
    Object& page = Object::Create("Quests");
    page.SetActive(false);
    auto& panel = page.Add<QwestPanelManager>();
    panel.m_NoDataMessage = Object::Create("NoData");
    panel.m_ContentHolder = Object::Create("Rows");
    Object& row = Object::Create("Row");
    row.SetActive(false);
    panel.m_QwestViewObject = row.Add<QwestUIRecord>();
    // Waking the page fills the list, so the panel's fields have to be set before this.
    page.SetActive(true);
    ASSERT_EQ(panel.Records().size(), 1u);
    EXPECT_FALSE(panel.m_NoDataMessage->IsActive());

    // The argument is the row's index. The quest returns to the map without ResetQwestCancel(), so
    // the panel gives it up by way of a failure, not a cancel.
    panel.CancelQwest(0);
    EXPECT_FALSE(manager.IsActive(quest));
    EXPECT_FALSE(Countdown().Counting());
    EXPECT_EQ(Placed(manager), (std::vector<std::string>{"Timed"}));
    EXPECT_TRUE(panel.Records().empty());
    EXPECT_TRUE(panel.m_NoDataMessage->IsActive());

    // Without the HUD's countdown there is nothing to show, whatever is under way.
    manager.StartQwest(quest);
    // The quest was started again first, so an empty panel cannot be put down to a lack of quests.
    // Countdown() must not be used after this line.
    Countdown().Host().Destroy();
    RunFrames();
    // The page is already awake and does not fill itself again, so the list is rebuilt by hand.
    panel.Init();
    EXPECT_TRUE(panel.Records().empty());
    EXPECT_TRUE(panel.m_NoDataMessage->IsActive());
}

TEST_F(QuestChainTest, ThePhonesTimerWithoutTheSpontaneousQuestsSaysWhatIsMissing) {
    Make<questTimer>("Timer");
    RunFrames();
    // Contains lets other errors stand beside this one.
    EXPECT_THAT(Errors(), testing::Contains(testing::HasSubstr("StartSpontaiousQuest is not initialized")));
}

TEST_F(QuestChainTest, ACarBroughtToWhereItIsLeftHearsThatPlacesDialogAndTheTaskWaits) {
    auto& dialogs = Make<DialogManager>();
    dialogs.DialogText = Object::Create("Line").Add<engine::Label>();
    dialogs.ActorText = Object::Create("Actor").Add<engine::Label>();
    // Builds a car whose model is told by the VehicleSpecific it refers to. The host stays off, as
    // the event needs the car's identity and not its driving.
    const auto car = [](VehicleList model) {
        Object& host = Object::Create("Car");
        host.SetActive(false);
        auto& specific = host.CreateChild("Specific").Add<VehicleSpecific>();
        specific.Name = model;
        auto& vehicle = host.Add<DrivableVehicle>();
        vehicle.VehicleSpecificPrefab = specific;
        return Ref<DrivableVehicle>(vehicle);
    };
    // Used without a quest or a manager: the event is handed to the task directly.
    LeaveACarAtPointTask task;
    task.SpecificVehicleName = VehicleList::Taxi;
    // AtPointDialog is text and not a Dialog, so the dialog is written out as JSON first.
    task.AtPointDialog =
        engine::ToJson(Dialog{.DialogName = "Here", .Replics = {{"Lee", "Leave it here."}}}, engine::JsonForm::Flat);
    LeaveACarAtPointTask other;

    const struct {
        const char* what;
        Ref<BaseTask> point;
        VehicleList model;
        bool says;
    } cases[] = {
        {"another task's point", other, VehicleList::Taxi, false},
        {"another model", task, VehicleList::Arancione, false},
        {"the named model", task, VehicleList::Taxi, true},
    };
    // The order of the cases matters: a dialog once begun is still playing at the next check, so
    // the one case that speaks has to come last.
    for (const auto& each : cases) {
        task.PointReachedByVehicleEvent({}, each.point, car(each.model));
        EXPECT_EQ(dialogs.IsPlaying(), each.says) << each.what;
    }
}

/// The quests of a player who has let the game report on play, with the tutorial under way or over.
class QuestReportTest : public QuestChainTest {
protected:
    QuestReportTest() {
        // Consent is stored before the tracker is made, so the tracker finds it from its first
        // moment.
        engine::Preferences::SetInt(Consent::kAcceptedKey, 1);
        Make<TrackerController>();
        Object& host = Object::Create("Tutorial");
        host.SetActive(false);
        tutorial_ = host.Add<TutorialManager>();
        // The tutorial's host is off, so its manager does not wake and the shared instance has to
        // be set by hand.
        TutorialManager::instance = tutorial_;
        RunFrames();
    }

    void SetTutorialFinished(bool finished) const { tutorial_->finishedTutorial = finished; }

    /// The reports on levels and on the tutorial's steps, since the last call.
    std::vector<AnalyticsEvent> Reports() {
        std::vector<AnalyticsEvent> reports;
        for (const AnalyticsEvent& event : engine::Analytics::Recent()) {
            // Filtered before counting, so seen_ is a number of these reports and not a position
            // in Recent().
            if (event.Name == "level_status" || event.Name == "tutorial") reports.push_back(event);
        }
        // The exchange yields the old seen_ as the start and stores the new size: with 3 seen and
        // 5 present it returns the last 2 and leaves seen_ at 5. This holds only while Recent()
        // still has the earlier reports.
        return std::vector(reports.begin() + std::exchange(seen_, reports.size()), reports.end());
    }

    // The events are compared whole, so the parameters must be added in the order the game sends
    // them, result first. An empty result leaves that parameter out.
    static AnalyticsEvent Level(std::string level, std::string action, std::string result = {}) {
        AnalyticsEvent event{"level_status", {}};
        if (!result.empty()) event.Parameters.emplace_back("result", std::move(result));
        event.Parameters.emplace_back("action_name", std::move(action));
        event.Parameters.emplace_back("level", std::move(level));
        return event;
    }
    /// A step without an order sends none.
    static AnalyticsEvent Step(std::string name, std::string order, std::string action) {
        AnalyticsEvent event{"tutorial", {{"tutorial_name", "TUTORIAL"}}};
        if (!order.empty()) event.Parameters.emplace_back("step_order", std::move(order));
        event.Parameters.emplace_back("step_name", std::move(name));
        event.Parameters.emplace_back("action_name", std::move(action));
        return event;
    }

    /// A quest of two tasks, whose first is a tutorial step.
    static Quests TwoSteps() {
        auto quest = MakeQuest("Ride", {std::make_shared<HandTask>(), std::make_shared<HandTask>()});
        // A number after an underscore is the step's order: Walk_1 is reported as step Walk with
        // order 1, and Drive has none. As a level, a task keeps its whole text as its name.
        quest->TasksList[0]->TaskText = "Walk_1";
        quest->TasksList[1]->TaskText = "Drive";
        return {quest};
    }

private:
    Ref<TutorialManager> tutorial_;
    size_t seen_ = 0;
};

TEST_F(QuestReportTest, TasksAreLevelsAfterTheTutorialAndItsStepsDuringIt) {
    GameEventManager& manager = Manager(TwoSteps());
    Qwest& quest = Quest(manager, "Ride");
    manager.StartQwest(quest);
    EXPECT_THAT(Reports(), ElementsAre(Step("Walk", "1", "_start")));
    Current(quest).Next();
    EXPECT_THAT(Reports(), ElementsAre(Step("Walk", "1", "_finish"), Step("Drive", "", "_start")));

    // Changed in mid-quest: Drive began as a tutorial step and now ends as a level, so the kind is
    // chosen when a report is sent and not when the task starts.
    SetTutorialFinished(true);
    manager.QwestFailed(quest);
    EXPECT_THAT(Reports(), ElementsAre(Level("Drive", "_finish", "_lose"), Level("QWEST Ride", "_finish", "_lose")))
        << "a task that fails with its quest is lost, not won";
    // A failed quest begins again at its first task.
    manager.StartQwest(quest);
    Current(quest).Next();
    Current(quest).Next();
    // The match is exact, so a quest that is won sends no report of its own, unlike one that is
    // lost.
    EXPECT_THAT(Reports(), ElementsAre(Level("Walk_1", "_start"), Level("Walk_1", "_finish", "_win"),
                                       Level("Drive", "_start"), Level("Drive", "_finish", "_win")))
        << "a started level has no result";
}

TEST_F(QuestReportTest, ACancelledTaskIsReportedLostOnceAndStillLetsGo) {
    GameEventManager& manager = Manager(TwoSteps());
    Qwest& quest = Quest(manager, "Ride");
    for (const bool finished : {false, true}) {
        SetTutorialFinished(finished);
        manager.StartQwest(quest);
        // Called to drop the reports of the start, so the next call returns those of the cancel
        // alone.
        Reports();
        manager.QwestCancel(quest);
        // The same in both rounds: a cancelled task is reported as a level even during the
        // tutorial, where a task that moves on is reported as a step.
        EXPECT_THAT(Reports(),
                    ElementsAre(Level("Walk_1", "_finish", "_lose"), Level("QWEST Ride", "_finish", "_lose")))
            << (finished ? "after" : "during") << " the tutorial";
        // The same task object serves both rounds, so its losses add up to 1 and then 2.
        EXPECT_EQ(Current(quest).Losses, finished ? 2 : 1) << "what the task held is let go";
        manager.ResetQwestCancel(quest);
    }
}

TEST_F(QuestReportTest, LeavingTheGameDuringTheTutorialFailsItsQuestAndLosesTheTutorial) {
    GameEventManager& manager = Manager(TwoSteps());
    manager.StartQwest(Quest(manager, "Ride"));
    Reports();
    engine::Runtime::Quit();
    // The step's finish carries no result. The loss is told by the quest's report and by the
    // tutorial's closing event, which names no step.
    EXPECT_THAT(
        Reports(),
        ElementsAre(Step("Walk", "1", "_finish"), Level("QWEST Ride", "_finish", "_lose"),
                    AnalyticsEvent{"tutorial",
                                   {{"tutorial_name", "TUTORIAL"}, {"action_name", "_finish"}, {"result", "_lose"}}}));
}

}  // namespace
}  // namespace game
