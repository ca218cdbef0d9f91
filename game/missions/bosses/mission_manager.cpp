/*
 * Takes a boss mission from its start point in the city to its unloading, as a state machine
 * stepped once a frame. Entering a start point stores the mission in the shared
 * MissionManagerVariables and raises OnMissionSelected; once the player confirms, StartUp
 * teleports the player, loads level and boss, and timed transitions lead to Playing. The boss's
 * death starts a routine that pays the rewards, the player's death raises the defeat, and both
 * paths finish in EndGame.
 */
#include "game/missions/bosses/mission_manager.h"

#include "engine/content/scenes.h"
#include "engine/math/vector.h"
#include "engine/reflect/description.h"
#include "game/actors/damage/hit_entity.h"
#include "game/bosses/body/boss_hit_entity.h"
#include "game/bosses/body/boss_manager.h"
#include "game/core/channels/game_event.h"
#include "game/core/profile/profile_transaction.h"
#include "game/marks/map/mark_for_mini_map.h"
#include "game/missions/bosses/mission_config.h"
#include "game/missions/bosses/mission_manager_variables.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/world/triggers/trigger_point.h"

namespace game {

ENGINE_TYPE(MissionManager);

void MissionManager::Describe(Description<MissionManager>& type) {
    type.Field("OnMissionSelected", &MissionManager::OnMissionSelected)
        .Field("OnMissionComplete", &MissionManager::OnMissionComplete)
        .Field("OnMissionDefeate", &MissionManager::OnMissionDefeate)
        .Field("OnMissionStarted", &MissionManager::OnMissionStarted)
        .Field("OnMissionEnded", &MissionManager::OnMissionEnded)
        .Field("m_MarkObject", &MissionManager::m_MarkObject)
        .Field("m_TriggerPointObject", &MissionManager::m_TriggerPointObject)
        .Field("m_TriggerHolder", &MissionManager::m_TriggerHolder)
        .Field("m_MarkHolder", &MissionManager::m_MarkHolder)
        .Field("m_MissionsConfigs", &MissionManager::m_MissionsConfigs)
        .Field("m_Variables", &MissionManager::m_Variables)
        .Field("m_TeleportPlatform", &MissionManager::m_TeleportPlatform)
        .Field("m_PlayerPosition", &MissionManager::m_PlayerPosition)
        .Method("UserConfirmMission", &MissionManager::UserConfirmMission)
        .Method("UserRejectMission", &MissionManager::UserRejectMission)
        .Method("UserDieHadler", &MissionManager::UserDieHadler)
        .Method("MissionDefeatHandler", &MissionManager::MissionDefeatHandler)
        .Method("MissionCompleteHandler", &MissionManager::MissionCompleteHandler);
}

void MissionManager::OnCreate() {
    m_State = MissionState::Inactive;
    m_Variables->Instance = this;
    // Add only appends, so the list must start empty: the index that each trigger captures below
    // is later used by SelectMission to find the entry in m_Variables.
    m_Variables->Clear();
    for (int index = 0; index < m_MissionsConfigs->Count(); ++index) {
        const Ref<MissionConfigBase> mission = (*m_MissionsConfigs)[index];
        const Vec3 start = mission->startPosition.position;
        Object& mark = m_MarkObject->Clone(m_MarkHolder);
        mark.SetLocalPosition(m_MarkHolder->PointToLocal(start));
        Object& trigger = m_TriggerPointObject->Clone(m_TriggerHolder);
        trigger.SetLocalPosition(m_TriggerHolder->PointToLocal(start));
        auto& point = trigger.Get<TriggerPoint>();
        point.m_OnCharacterEnter.Add(this, [this, index] { SelectMission(index); });
        m_Variables->Add(
            {.mission = mission, .markStartPoint = mark.Get<MarkForMiniMap>(), .startPointTrigger = point});
    }
    if (m_MissionsConfigs->Count() > 0) m_Variables->m_CurrentMission = (*m_MissionsConfigs)[0];
}

void MissionManager::OnEnable() {
    ListenWhileEnabled(engine::Scenes::Loaded(), &MissionManager::OnLevelLoaded);
}

// Loads of other scenes arrive here too, so the name decides. With no missions the selection 0 is
// not below the count 0, and the lookup is skipped.
void MissionManager::OnLevelLoaded(engine::Scene& scene) {
    const int selected = m_Variables->m_SelectedMission;
    if (selected < m_Variables->Count() && scene.Name() == (*m_Variables)[selected].mission->sceneName) {
        m_CurrenScene = scene;
    }
}

// The shared fields are written before the event is raised, because the start window fills itself
// from m_CurrentMission.
void MissionManager::SelectMission(int index) {
    m_Variables->m_SelectedMission = index;
    m_Variables->m_CurrentMission = (*m_Variables)[index].mission;
    OnMissionSelected->Raise();
}

// Loads nothing itself: HandleStateMachine finds StartUp on its next step. The routine rearms the
// start point while the mission goes on.
void MissionManager::UserConfirmMission() {
    StartRoutine(RestartStartTrigger());
    m_State = MissionState::StartUp;
}

void MissionManager::UserRejectMission() {
    StartRoutine(RestartStartTrigger());
}

void MissionManager::UserDieHadler() {
    // Once the boss is dead the mission is won, whatever befalls the player while it pays.
    const Ref<BossManager> boss = m_Variables->m_CurrentBoss;
    if (boss && boss->m_HitEntity->IsDead()) return;
    if (m_State == MissionState::Playing) MissionDefeat();
}

// Does not look at the state: UserDieHadler checks it before calling, while MissionDefeatHandler
// comes straight here.
void MissionManager::MissionDefeat() {
    m_State = MissionState::End;
    OnMissionDefeate->Raise();
}

void MissionManager::MissionComplete() {
    StartRoutine(RewardAndEndGame());
}

// Rearms the start point once the player has moved away, so that it does not fire again around a
// player still standing there. A player 3 metres away after 5 seconds and 6 metres away a second
// later gets it back after about 6 seconds; exactly 5 metres counts as clear.
Routine MissionManager::RestartStartTrigger() {
    // Looked up before the first wait, so a later selection cannot change which trigger is reset.
    const Ref<TriggerPoint> trigger = (*m_Variables)[m_Variables->m_SelectedMission].startPointTrigger;
    co_await engine::Seconds(kTriggerRestSeconds);
    while (engine::Distance(m_PlayerPosition->Position(), trigger->Host().Position()) < kTriggerClearance) {
        co_await engine::Seconds(1);
    }
    trigger->Reset();
}

// Replaces a countdown that is still running, as there is one timer and one next state.
void MissionManager::TransitTo(MissionState next, float seconds) {
    m_NextState = next;
    m_TransitionTime = seconds;
    m_State = MissionState::TimedTransition;
}

void MissionManager::HandleStateMachine() {
    switch (m_State) {
        case MissionState::TimedTransition:
            m_TransitionTime -= Time::Delta();
            // The case of the new state runs on the next frame, since this switch has already been
            // taken.
            if (m_TransitionTime <= 0) m_State = m_NextState;
            break;
        case MissionState::StartUp:
            TeleportPlayerToMission();
            LazyLoadItems();
            // Leaving StartUp at once keeps the teleport and the load from being repeated on the
            // next frame.
            TransitTo(MissionState::Preplay, kStartUpSeconds);
            break;
        case MissionState::Preplay: RoundStarting(); break;
        case MissionState::End: EndGame(); break;
        case MissionState::Playing:
        case MissionState::Inactive: break;
    }
}

void MissionManager::RoundStarting() {
    TransitTo(MissionState::Playing, kPreplaySeconds);
    OnMissionStarted->Raise();
}

// m_CurrentMission must still be the mission that is ending, since it names the scene to unload.
// Inactive is set before the event, so listeners already get true from MissionInactive.
void MissionManager::EndGame() {
    UnloadLevelMission();
    UnloadBoss();
    m_State = MissionState::Inactive;
    OnMissionEnded->Raise();
}

void MissionManager::TeleportPlayerToMission() {
    const MissionPoint& pose = m_Variables->m_CurrentMission->teleportPosition;
    m_TeleportPlatform->SetPosition(pose.position);
    m_TeleportPlatform->SetActive(true);
    StartRoutine(TeleportPlayer(pose));
}

void MissionManager::TeleportPlayerToCity() {
    StartRoutine(TeleportPlayer(m_Variables->m_CurrentMission->exitPosition));
}

// Takes the pose by value, because the routine outlives the call that starts it. It asks again
// each frame until the interactions manager accepts the move.
Routine MissionManager::TeleportPlayer(MissionPoint pose) {
    while (!PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(pose.position, pose.rotation)) {
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
}

void MissionManager::LazyLoadItems() {
    LoadLevelMission();
    LoadBoss();
    ActivateTeleportPlatform(false);
}

void MissionManager::LazyUnLoadItems() {
    UnloadBoss();
    UnloadLevelMission();
}

void MissionManager::ActivateTeleportPlatform(bool active) {
    m_TeleportPlatform->SetActive(active);
}

void MissionManager::LoadLevelMission() {
    const std::string& name = m_Variables->m_CurrentMission->sceneName;
    if (m_CurrenScene && m_CurrenScene->Name() == name) {
        Log::Error("Last Mission level not unload!!! Fix TI!!!!!");
        return;
    }
    engine::Scenes::LoadAdditive(name);
}

void MissionManager::UnloadLevelMission() {
    engine::Scenes::Unload(m_Variables->m_CurrentMission->sceneName);
}

// Removes an earlier boss first, then ties the new boss's death to MissionCompleteHandler, which
// is how a fight is won.
void MissionManager::LoadBoss() {
    UnloadBoss();
    const MissionConfigBase& mission = *m_Variables->m_CurrentMission;
    const MissionPoint& pose = mission.bossSpawnPosition;
    auto& boss = mission.bossObject->Host().Clone(pose.position, pose.rotation).Get<BossManager>();
    m_Variables->m_CurrentBoss = boss;
    boss.Setup(mission.m_LevelPoints);
    boss.m_HitEntity->DiedEvent.Add(this, &MissionManager::MissionCompleteHandler);
}

void MissionManager::UnloadBoss() {
    if (const Ref<BossManager> boss = m_Variables->m_CurrentBoss) boss->Host().Destroy();
}

// The state stays Playing until the last line. With two rewards the announcements take 2 seconds,
// the complete event comes at 5, the teleport starts at 6 and End is reached at about 9.
Routine MissionManager::RewardAndEndGame() {
    const Ref<MissionConfigBase> mission = m_Variables->m_CurrentMission;
    const std::vector<Ref<MissionReward>> rewards = mission->m_RewardList;
    {
        // A kill while the rewards are told one by one must find the win neither counted without them nor half paid.
        const ProfileTransaction win;
        mission->IncreaseComleteCount();
        for (const Ref<MissionReward>& reward : rewards) reward->Award();
    }
    for (const Ref<MissionReward>& reward : rewards) {
        reward->Announce();
        co_await engine::Seconds(kRewardInterval);
    }
    co_await engine::Seconds(kCompleteDelay);
    OnMissionComplete->Raise();
    co_await engine::Seconds(kReturnDelay);
    TeleportPlayerToCity();
    // The delay gives the teleport time to move the player out before EndGame unloads the level.
    TransitTo(MissionState::End, kEndSeconds);
}

}  // namespace game
