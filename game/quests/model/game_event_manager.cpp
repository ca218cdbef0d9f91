/*
 * Moves quests between availableQwests, those on offer, and ActiveQwests, those under way.
 * ReadQuestList places what the profile allows; StartQwest shifts a quest to the active list, and
 * QwestResolved, QwestFailed or QwestCancel takes it out again. A failed quest returns to the map,
 * a cancelled one does not, and a resolved one that cannot be repeated is recorded by name and
 * opens its follow-ups. While CurrentTimeQwest is set, no other quest can start or hear events.
 * The frame and step updates lead the map mark and the GPS route to the marked quest's target, and
 * watch a spied car's distance and time.
 */
#include "game/quests/model/game_event_manager.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/content/text_asset.h"
#include "engine/reflect/description.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/profile/zarvo_serializier.h"
#include "game/events/message_feed.h"
#include "game/marks/map/mark_for_mini_map.h"
#include "game/marks/screen/ui_mark_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/quests/hud/phone_panel.h"
#include "game/quests/hud/spying_slider.h"
#include "game/quests/model/qwest.h"
#include "game/quests/model/start_spontaious_quest.h"
#include "game/quests/points/quest_points.h"
#include "game/quests/rewards/qwest_timer_manager.h"
#include "game/quests/tasks/spying_task.h"
#include "game/quests/tutorial/start_game_manager.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/services/analytics/app_event_tracker.h"
#include "game/traffic/gps/gps_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/world/pick_ups/pick_up_kinds.h"
#include "game/world/sound/background_music.h"

namespace game {

ENGINE_TYPE(GameEventManager);

namespace {

constexpr std::string_view kFailedSound = "QwestFailed";
constexpr float kSpontaneousCallSeconds = 10;  ///< how long the phone rings
constexpr std::string_view kQuestLevelPrefix = "QWEST ";

bool Contains(const std::vector<Ref<Qwest>>& quests, const Qwest& quest) {
    return std::ranges::any_of(quests, [&](const Ref<Qwest>& each) { return each.Get() == &quest; });
}

void SaveRespawn(const Qwest& quest) {
    StartGameManager::SaveRespawn(quest.RespawnPosition, quest.RespawnQuaternion);
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (tutorial && tutorial->startGameManager && tutorial->startGameManager->startPoint)
        tutorial->startGameManager->startPoint->SetPose(quest.RespawnPosition, quest.RespawnQuaternion);
}

/// A quest that is given up or failed takes its countdown off the HUD, whoever ended it.
void EndCountdownOf(Qwest& quest) {
    if (const Ref<QwestTimerManager> timer = QwestTimerManager::Existing()) timer->QwestCanceled(quest);
}

}  // namespace

void GameEventManager::Describe(Description<GameEventManager>& type) {
    type.Named("Game.GlobalComponent.Qwest.GameEventManager")
        .Field("SerializedQwests", &GameEventManager::SerializedQwests)
        .Field("MMMark", &GameEventManager::MMMark)
        .Field("MapMarksListTransform", &GameEventManager::MapMarksListTransform)
        .Field("questPickUps", &GameEventManager::questPickUps)
        .Field("QwestStartPrefab", &GameEventManager::QwestStartPrefab)
        .Field("QwestPointPrefab", &GameEventManager::QwestPointPrefab)
        .Field("QwestVehiclePointPrefab", &GameEventManager::QwestVehiclePointPrefab)
        .Field("MissionManager", &GameEventManager::MissionManager)
        .Field("AchievmentsReset", &GameEventManager::AchievmentsReset)
        .Field("startSpontaniousQuest", &GameEventManager::startSpontaniousQuest)
        .Field("PhonePanel", &GameEventManager::PhonePanel)
        .Field("SpyingSlider", &GameEventManager::SpyingSlider)
        .Field("MinDistance", &GameEventManager::MinDistance)
        .Field("MaxDistance", &GameEventManager::MaxDistance)
        .Field("SpyingQuestVehiclePrefab", &GameEventManager::SpyingQuestVehiclePrefab)
        .Field("SpyingQuestDuration", &GameEventManager::SpyingQuestDuration)
        .Check(&GameEventManager::CheckQuestList);
}

void GameEventManager::CheckQuestList() const {
    if (!SerializedQwests) return;
    engine::Resources::Check(*SerializedQwests, [&] {
        ZarvoSerializier::JSONDeserialize<std::vector<std::shared_ptr<Qwest>>>(SerializedQwests->Text);
    });
}

void GameEventManager::OnCreate() {
    EventSink::OnCreate();
    SceneInstance<GameEventManager>::RegisterIfFirst();
    // Hidden, inactive ones too, before ReadQuestList runs: placing a quest shows its mark, so
    // hiding them later would wipe out the marks just shown.
    if (MapMarksListTransform) {
        for (const Ref<MarkForMiniMap>& mark :
             MapMarksListTransform->FindAllInChildren<MarkForMiniMap>(engine::Search::IncludeInactive))
            mark->HideIcon();
    }
    SetUpAchievements();
    ReadQuestList();
}

void GameEventManager::ReadQuestList() {
    if (!SerializedQwests) return;
    auto quests = ZarvoSerializier::JSONDeserialize<std::vector<std::shared_ptr<Qwest>>>(SerializedQwests->Text);
    std::erase(quests, nullptr);
    // A quest with a missing task cannot run: it is left out of the list of all quests, and no quest leads to it.
    // The quests that follow it still wait for it, as it is never done.
    const auto cannotRun = [](const std::shared_ptr<Qwest>& quest) {
        // Qwest::Init takes the front task and calls each task in the list, so an empty list or a
        // null entry would break it.
        return !quest || quest->TasksList.empty() || std::ranges::count(quest->TasksList, nullptr) > 0;
    };
    // QwestResolved dereferences each follow-up without a check, so the trees must be free of
    // nulls before a quest can end.
    for (const std::shared_ptr<Qwest>& quest : quests) std::erase_if(quest->QwestTree, cannotRun);
    const std::map<std::string, bool> done = QwestProfile::QwestStatus();
    for (const std::shared_ptr<Qwest>& quest : quests) {
        if (cannotRun(quest)) {
            Log::Error("The quest {} has a missing task and is left out", quest->Name);
            continue;
        }
        allQwests.push_back(quest);
        // These quests get no start point here. The first in list order that is not done becomes
        // the phone's offer: with A done and B and C open, it is B.
        if (IsSpontaneous(*quest)) {
            if (!nextSpontaneousQuest && !done.contains(quest->Name)) nextSpontaneousQuest = *quest;
            continue;
        }
        // A parent left out of allQwests is still owned by the local list here, so lock() finds it
        // and its followers keep waiting. Were it looked up after this method, the lock could give
        // null and they would pass for quests without a parent.
        const std::shared_ptr<Qwest> parent = quest->ParentQwest.lock();
        if (!done.contains(quest->Name) && (!parent || done.contains(parent->Name))) PlaceQuestOnMap(*quest);
    }
}

// Matches by name alone: some branch object must bear exactly the quest's Name. Renaming either
// one turns the quest into an ordinary one that is placed on the map.
bool GameEventManager::IsSpontaneous(const Qwest& qwest) const {
    if (!startSpontaniousQuest) return false;
    return std::ranges::any_of(startSpontaniousQuest->spontaneousQuestBranches,
                               [&](const Ref<Object>& branch) { return branch && branch->Name() == qwest.Name; });
}

// True ends the asking: the phone was rung, or there is no quest or branch to offer. False asks
// for another try, during a mission or while no phone panel is set. The quest itself starts only
// through the callback handed to the phone.
bool GameEventManager::TryStartSpontaiousQuest() {
    if (!nextSpontaneousQuest) return true;
    // A call during a mission waits for the next round.
    if (MissionManager && !MissionManager->MissionInactive()) return false;
    if (!startSpontaniousQuest || !startSpontaniousQuest->spontaneousQuestBranche) return true;
    if (!PhonePanel) return false;
    PhonePanel->Call({this, &GameEventManager::StartNextSpontaneousQuest}, kSpontaneousCallSeconds);
    return true;
}

void GameEventManager::StartNextSpontaneousQuest() {
    if (!nextSpontaneousQuest || !startSpontaniousQuest) return;
    startSpontaniousQuest->RandomiseTheRewards();
    // A branch that drew nothing that it rewards with is dropped, and its quest is not offered.
    if (!startSpontaniousQuest->spontaneousQuestBranche) return;
    // StartQwest refuses a quest that is not listed as available, so this one is listed directly,
    // without a start point or mark. If a timed quest blocks the start it stays listed, and the
    // check prevents a second entry.
    if (!Contains(availableQwests, *nextSpontaneousQuest)) availableQwests.push_back(nextSpontaneousQuest);
    StartQwest(*nextSpontaneousQuest);
}

bool GameEventManager::IsActive(const Qwest& qwest) const {
    return Contains(ActiveQwests, qwest);
}

void GameEventManager::ToQuests(const std::function<void(IEvent&)>& event) {
    // Walks a copy, since a task that hears the event may end its quest and change ActiveQwests.
    // CurrentTimeQwest is read anew for each entry: if the timed quest ends on this event, the
    // quests after it in the copy still hear it.
    for (const Ref<Qwest>& quest : std::vector(ActiveQwests)) {
        if (CurrentTimeQwest && quest != CurrentTimeQwest) continue;
        if (const Ref<BaseTask> task = quest ? quest->GetCurrentTask() : nullptr) event(*task);
    }
}

// The list takes a quest once, but each call fetches a start point from the pool, so QwestFailed
// looks in availableQwests before calling.
void GameEventManager::PlaceQuestOnMap(Qwest& qwest) {
    if (!Contains(availableQwests, qwest)) availableQwests.push_back(qwest);
    if (QwestStartPrefab) {
        PoolManager& pools = *PoolManager::Instance();
        const Ref<QwestStart> start = pools.GetFromPool(QwestStartPrefab, qwest.StartPosition);
        // The pool hands the point out again later, so its link to this quest is cut as it goes
        // back.
        pools.AddBeforeReturnEvent(start,
                                   {start.Get(), [](Object& point) { point.Get<QwestStart>().Qwest = nullptr; }});
        start->Qwest = qwest;
        start->Host().SetParent(Host());
        start->Host().SetPosition(qwest.StartPosition);
        // An additional radius of 0 gives scale 1, and 0.5 gives 1.5 on all axes.
        start->Host().SetLocalScale(Vec3::One() * (1 + qwest.AdditionalStartPointRadius));
    }
    ToggleQwestMark(qwest, true);
}

// A negative MMMarkId means the quest has no mark. Otherwise it is a child index: with 5 children,
// 4 is the last that can resolve and 5 finds nothing. A mark once found is kept on the quest and
// not looked up again.
void GameEventManager::ToggleQwestMark(Qwest& qwest, bool toggle) {
    if (qwest.MMMarkId < 0) return;
    if (!qwest.MarkForMiniMap && MapMarksListTransform && qwest.MMMarkId < MapMarksListTransform->ChildCount()) {
        qwest.MarkForMiniMap = MapMarksListTransform->Child(qwest.MMMarkId).Find<MarkForMiniMap>();
    }
    const Ref<MarkForMiniMap> mark = qwest.MarkForMiniMap;
    if (!mark) return;
    if (toggle) {
        mark->Host().SetPosition(qwest.StartPosition);
        mark->Host().SetActive(true);
        mark->ShowIcon();
    } else {
        mark->HideIcon();
        mark->Host().SetActive(false);
    }
}

void GameEventManager::StartQwest(Qwest& qwest) {
    // Set ahead of the checks, so it names the last quest asked for even when the start is
    // refused.
    currentQwest = qwest;
    if (TimeQwestActive() || !Contains(availableQwests, qwest)) return;
    ActiveQwests.push_back(qwest);
    // Off the map before its first task runs: a task that ends the quest at once must find it placed no more.
    std::erase(availableQwests, Ref<Qwest>(qwest));
    ToggleQwestMark(qwest, false);
    qwest.Init();
    // Init runs the first task, which may end the quest at once. Going on would mark a finished
    // quest, or make it the timed one and shut out all others.
    if (!IsActive(qwest)) return;
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (tutorial && tutorial->finishedTutorial) SaveRespawn(qwest);
    MarkedQwest = qwest;
    RefreshQwestArrow();
    if (qwest.IsTimeQwest()) {
        CurrentTimeQwest = qwest;
        if (const Ref<BackgroundMusic> music = BackgroundMusic::instance) music->PlayTimeQuestClip();
    }
}

void GameEventManager::Deactivate(Qwest& qwest) {
    std::erase(ActiveQwests, Ref<Qwest>(qwest));
    PassOnMark(qwest);
}

void GameEventManager::PassOnMark(const Qwest& qwest) {
    // With A, B and C active and A marked, the end of A gives the mark to B, while the end of C
    // changes nothing.
    if (MarkedQwest != qwest) return;
    MarkedQwest = ActiveQwests.empty() ? nullptr : ActiveQwests.front();
    RefreshQwestArrow();
}

void GameEventManager::EndTimeQwest(const Qwest& qwest) {
    if (CurrentTimeQwest != qwest) return;
    CurrentTimeQwest = nullptr;
    if (const Ref<BackgroundMusic> music = BackgroundMusic::instance) music->StopTimeQuestClip();
}

void GameEventManager::QwestFailed(Qwest& qwest) {
    if (!IsActive(qwest)) return;
    EndCountdownOf(qwest);
    // A spying task's car, sent back as the task ends, reports that it is gone: that failure is this one.
    if (failingQwest == qwest) return;
    // The quest stays in ActiveQwests until Deactivate below, so IsActive alone would let the
    // car's report run the rest of this method a second time, inside the first.
    failingQwest = qwest;
    if (const Ref<BaseTask> task = qwest.GetCurrentTask()) {
        task->Finished(false);
        if (dynamic_cast<const SpyingTask*>(task.Get())) SpyingQuestFailed();
    }
    failingQwest = nullptr;
    Deactivate(qwest);
    if (!Contains(availableQwests, qwest)) PlaceQuestOnMap(qwest);
    MessageFeed::Tell(MessageType::QuestFailed, qwest.QwestTitle);
    if (const Ref<PointSoundManager> sounds = PointSoundManager::instance) sounds->PlaySoundAtPoint({}, kFailedSound);
    ReportLost(qwest);
    EndTimeQwest(qwest);
}

void GameEventManager::QwestCancel(Qwest& qwest) {
    if (!IsActive(qwest)) return;
    EndCountdownOf(qwest);
    if (const Ref<BaseTask> task = qwest.GetCurrentTask()) task->Cancel();
    Deactivate(qwest);
    MessageFeed::Tell(MessageType::QuestItem, qwest.QwestTitle + " canceled");
    ReportLost(qwest);
    EndTimeQwest(qwest);
}

// A game left during the tutorial counts as the tutorial lost: its quest fails, and the report says so.
void GameEventManager::OnAppQuit() {
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (tutorial && !tutorial->finishedTutorial) {
        if (currentQwest) QwestFailed(*currentQwest);
        AppEventTracker::PushEvenTutorial(Feature_TUTORIAL::ACTION_NAME::_finish, Feature_TUTORIAL::RESULT::_lose);
    }
    SaveAchievements();
}

void GameEventManager::ReportLost(const Qwest& qwest) {
    AppEventTracker::Push_DropUser(std::string(kQuestLevelPrefix) + qwest.QwestTitle,
                                   Feature_LEVEL_STATUS::ACTION_NAME::_finish, Feature_LEVEL_STATUS::RESULT::_lose);
}

// Qwest calls this inside its ProfileTransaction, so the done record written here is stored
// together with the reward.
void GameEventManager::QwestResolved(Qwest& qwest, bool showPlaceQuest) {
    if (CurrentTimeQwest && CurrentTimeQwest != qwest) return;
    EndTimeQwest(qwest);
    std::vector<Ref<Qwest>> nextQuests;
    std::erase(ActiveQwests, Ref<Qwest>(qwest));
    if (qwest.RepeatableQuest) {
        nextQuests.push_back(qwest);
    } else {
        std::map<std::string, bool> done = QwestProfile::QwestStatus();
        // A name already recorded makes emplace report false, and no follow-ups open a second
        // time. Those that showPlaceQuest holds back are placed when the list is next read, as
        // their parent then counts as done.
        if (done.emplace(qwest.Name, true).second) {
            QwestProfile::SetQwestStatus(done);
            for (const std::shared_ptr<Qwest>& next : qwest.QwestTree) nextQuests.push_back(*next);
        }
    }
    if (!showPlaceQuest) return;
    for (const Ref<Qwest>& next : nextQuests) PlaceQuestOnMap(*next);
    PassOnMark(qwest);
}

void GameEventManager::RefreshQwestArrow() const {
    const Ref<UIMarkManager> marks = UIMarkManager::instance;
    if (!marks) return;
    const Ref<Object> target = MarkedQwest ? MarkedQwest->GetQwestTarget() : nullptr;
    marks->SetTargetStaticMark(target);
    marks->ActivateStaticMark(target && QwestProfile::QwestArrow());
}

void GameEventManager::OnFrame() {
    FollowMarkedTarget();
    WatchSpyingDistance();
}

void GameEventManager::FollowMarkedTarget() {
    if (!MMMark) return;
    if (!MMMark->Host().IsActive()) MMMark->Host().SetActive(true);
    const Ref<Object> target = MarkedQwest ? MarkedQwest->GetQwestTarget() : nullptr;
    const Ref<GPSManager> gps = GPSManager::instance;
    if (target) {
        MMMark->Host().SetPosition(target->Position());
        MMMark->ShowIcon();
        if (gps) gps->SetQwestPointPosition(target->Position());
    } else {
        MMMark->HideIcon();
        // Only the route that a quest drew is taken away; one set by other means stays.
        if (gps && std::exchange(routedToTarget, false)) gps->DeleteQwestPoint();
    }
    // Marks the present route as a quest's. With a target for three frames and none on the fourth,
    // the fourth deletes the route and clears the flag, so the fifth leaves alone a route set
    // since.
    if (target) routedToTarget = static_cast<bool>(gps);
}

bool GameEventManager::IsSpying() const {
    return spyingQuestVehicle && std::ranges::any_of(ActiveQwests, [](const Ref<Qwest>& quest) {
               return quest && dynamic_cast<const SpyingTask*>(quest->GetCurrentTask().Get());
           });
}

void GameEventManager::WatchSpyingDistance() {
    if (!IsSpying()) return;
    const Ref<PlayerManager> players = PlayerManager::instance;
    if (!players || !players->Player) return;
    const float distance = engine::Distance(spyingQuestVehicle->Host().Position(), players->Player->Host().Position());
    // Too near ends it as well as too far: with the default window, 15 and 101 metres both fail,
    // while exactly 20 or 100 still passes.
    if (distance > MaxDistance || distance < MinDistance) SpyingQuestFailed();
    if (SpyingSlider) {
        // Both values are fractions. With the defaults, 60 metres and 30 seconds give (60 - 20) /
        // 80 = 0.5 and 30 / 120 = 0.25.
        SpyingSlider->SetValue((distance - MinDistance) / (MaxDistance - MinDistance),
                               spyingQuestTimer / static_cast<float>(SpyingQuestDuration));
    }
}

void GameEventManager::OnStep() {
    if (!IsSpying()) return;
    spyingQuestTimer += Time::Delta();
    if (spyingQuestTimer < static_cast<float>(SpyingQuestDuration)) return;
    // Cleared before the event, so its listeners meet a fresh timer. Time beyond the duration is
    // dropped, not carried over.
    spyingQuestTimer = 0;
    Event.QuestTimerEvent();
}

void GameEventManager::AddQuestCar(DrivableVehicle& vehicle) {
    spyingQuestVehicle = vehicle;
    vehicle.QuestTarget = true;
    if (SpyingSlider) SpyingSlider->Host().SetActive(true);
}

void GameEventManager::ReturnQuestCar() {
    // The car is let go before the event below is raised, so listeners find IsSpying already
    // false. The event comes even when no car was registered.
    if (const Ref<DrivableVehicle> car = std::exchange(spyingQuestVehicle, {})) car->QuestTarget = false;
    if (SpyingSlider) SpyingSlider->Host().SetActive(false);
    spyingQuestTimer = 0;
    Event.ToFarFromQuestTargetEvent();
}

Ref<Object> GameEventManager::GetSpyingQuestTarget() const {
    return spyingQuestVehicle ? &spyingQuestVehicle->Host() : nullptr;
}

// Only sends the car back; no quest is ended in this method itself. Without a registered car it
// does nothing, so QwestFailed may call it after the task's finish.
void GameEventManager::SpyingQuestFailed() {
    if (spyingQuestVehicle) PoolManager::Instance()->ReturnToPool(spyingQuestVehicle);
}

}  // namespace game
