#pragma once

#include "game/bosses/mission_point.h"
#include "game/prelude.h"
#include "game/quests/model/mission_state.h"

namespace engine {
class Scene;
}

namespace game {

class GameEvent;
class MarkForMiniMap;
class MissionList;
class MissionManagerVariables;
class TriggerPoint;

enum class MissionState {
    Inactive,
    TimedTransition,  ///< counting down to the next state
    StartUp,          ///< teleport and load, for one frame
    Preplay,          ///< announce the start, for one frame
    Playing,
    End,  ///< unload and finish, for one frame
};

/// Runs the boss missions: their start points in the city, the fight's level and boss, and the end of the fight. It
/// tells the mission's pages what happens only through its five channels.
class MissionManager : public Component, public IMissionState {
public:
    static constexpr float kStartUpSeconds = 3;
    static constexpr float kPreplaySeconds = 1;
    static constexpr float kEndSeconds = 3;
    static constexpr float kRewardInterval = 1;      ///< seconds between two rewards
    static constexpr float kCompleteDelay = 3;       ///< seconds after the second that follows the last reward
    static constexpr float kReturnDelay = 1;         ///< seconds after the complete event
    static constexpr float kTriggerRestSeconds = 5;  ///< before a start point may fire again
    static constexpr float kTriggerClearance = 5;    ///< metres that the player must be away from it

    Ref<GameEvent> OnMissionSelected, OnMissionComplete, OnMissionDefeate, OnMissionStarted, OnMissionEnded;
    Ref<Object> m_MarkObject;          ///< a template with a MarkForMiniMap
    Ref<Object> m_TriggerPointObject;  ///< a template with a TriggerPoint
    Ref<Object> m_TriggerHolder, m_MarkHolder;
    Ref<MissionList> m_MissionsConfigs;
    Ref<MissionManagerVariables> m_Variables;
    Ref<Object> m_TeleportPlatform;
    Ref<Object> m_PlayerPosition;

    MissionState State() const { return m_State; }
    bool MissionInactive() const override { return m_State == MissionState::Inactive; }

    void UserConfirmMission();
    void UserRejectMission();
    /// The player's death defeats a mission only while it is being fought.
    void UserDieHadler();
    void MissionDefeat();
    void MissionDefeatHandler() { MissionDefeat(); }
    void MissionComplete();
    void MissionCompleteHandler() { MissionComplete(); }

    void TeleportPlayerToMission();
    void TeleportPlayerToCity();
    void LazyLoadItems();
    void LazyUnLoadItems();
    void ActivateTeleportPlatform(bool active);

    static void Describe(Description<MissionManager>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override { HandleStateMachine(); }

    void HandleStateMachine();
    void TransitTo(MissionState next, float seconds);
    void RoundStarting();
    void EndGame();
    void SelectMission(int index);
    void OnLevelLoaded(engine::Scene& scene);

    void LoadLevelMission();
    void UnloadLevelMission();
    void LoadBoss();
    void UnloadBoss();

    Routine RestartStartTrigger();
    Routine TeleportPlayer(MissionPoint pose);
    Routine RewardAndEndGame();

    Ref<engine::Scene> m_CurrenScene;
    MissionState m_State = MissionState::Inactive;
    float m_TransitionTime = 0;  ///< seconds
    MissionState m_NextState = MissionState::Inactive;
};

}  // namespace game
