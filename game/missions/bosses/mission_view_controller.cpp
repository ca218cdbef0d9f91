/*
 * Turns the mission manager's events into pages and passes the player's answers back to it.
 * Selection opens the start window and pauses the game; Confirm swaps it for the wait panel until
 * the mission starts, when the boss's bar appears. A defeat opens a window that offers a restart,
 * and a win shows the complete panel. Mission data comes from the shared MissionManagerVariables,
 * so the manager must have set the current mission before a handler runs.
 */
#include "game/missions/bosses/mission_view_controller.h"

#include "engine/base/utf8.h"
#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/actors/damage/hit_entity.h"
#include "game/bosses/body/boss_hit_entity.h"
#include "game/bosses/body/boss_manager.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/missions/bosses/mission_config.h"
#include "game/missions/bosses/mission_manager.h"
#include "game/missions/bosses/mission_manager_variables.h"
#include "game/missions/bosses/mission_views.h"

namespace game {

ENGINE_TYPE(MissionViewController);

void MissionViewController::Describe(Description<MissionViewController>& type) {
    type.Field("m_Manager", &MissionViewController::m_Manager)
        .Field("m_MissionList", &MissionViewController::m_MissionList)
        .Field("m_StartMissionView", &MissionViewController::m_StartMissionView)
        .Field("m_DefeatMissionView", &MissionViewController::m_DefeatMissionView)
        .Field("m_BossHpBar", &MissionViewController::m_BossHpBar)
        .Field("m_WaitPanel", &MissionViewController::m_WaitPanel)
        .Field("m_CompletePanel", &MissionViewController::m_CompletePanel)
        .Field("m_RewardViewObject", &MissionViewController::m_RewardViewObject)
        .Field("m_EnabledOnStart", &MissionViewController::m_EnabledOnStart)
        .Field("m_DisabledOnStart", &MissionViewController::m_DisabledOnStart)
        .Method("MissionSelectedHandler", &MissionViewController::MissionSelectedHandler)
        .Method("Confirm", &MissionViewController::Confirm)
        .Method("Reject", &MissionViewController::Reject)
        .Method("MissionStartHandler", &MissionViewController::MissionStartHandler)
        .Method("MissionDefeatHandler", &MissionViewController::MissionDefeatHandler)
        .Method("MissionCompleteHandler", &MissionViewController::MissionCompleteHandler)
        .Method("MissionEndHandler", &MissionViewController::MissionEndHandler)
        .Method("ConfirmRestartMission", &MissionViewController::ConfirmRestartMission)
        .Method("RejectRestartMission", &MissionViewController::RejectRestartMission);
}

void MissionViewController::SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(active);
    }
}

// Sets all three pages in each call, so a caller need not know which one was open before.
void MissionViewController::ShowPages(bool start, bool wait, bool defeat) {
    m_StartMissionView->Host().SetActive(start);
    m_WaitPanel->SetActive(wait);
    m_DefeatMissionView->Host().SetActive(defeat);
}

// timeWasFreezed records that a window holds the pause. Releasing it twice is harmless, since the
// second call finds the flag cleared and does not resume the game.
void MissionViewController::Pause(bool pause) {
    if (pause) {
        if (!GameplayUtils::OnPause()) GameplayUtils::PauseGame();
        timeWasFreezed = true;
        return;
    }
    if (timeWasFreezed) GameplayUtils::ResumeGame();
    timeWasFreezed = false;
}

// A window must be closed through Pause(false): while timeWasFreezed stays set, a game resumed
// elsewhere is paused again here on the next frame.
void MissionViewController::OnFrame() {
    // Something else may have resumed the game under an open window.
    if (timeWasFreezed && !GameplayUtils::OnPause()) GameplayUtils::PauseGame();
}

// Also serves ConfirmRestartMission. This works after a defeat because EndGame leaves
// m_CurrentMission in place, so the same mission is offered again.
void MissionViewController::MissionSelectedHandler() {
    m_StartMissionView->Fill(*m_Manager->m_CurrentMission, *m_RewardViewObject);
    ShowPages(true, false, false);
    Pause(true);
}

void MissionViewController::Confirm() {
    Pause(false);
    // The wait panel stays until MissionStartHandler, a little over the 3 seconds of
    // kStartUpSeconds.
    ShowPages(false, true, false);
    m_Manager->Instance->UserConfirmMission();
}

void MissionViewController::Reject() {
    Pause(false);
    // Arguments are evaluated before the call, so the defeat window simply keeps the state it has.
    ShowPages(false, false, m_DefeatMissionView->Host().IsSwitchedOn());
    m_Manager->Instance->UserRejectMission();
}

// Counts on the boss being loaded already, which StartUp does before the start event is raised.
void MissionViewController::MissionStartHandler() {
    ShowPages(false, false, false);
    SetUpBossBar();
    m_BossHpBar->Host().SetActive(true);
    SetAllActive(m_DisabledOnStart, false);
    SetAllActive(m_EnabledOnStart, true);
}

// The end event follows, but MissionEndHandler touches neither this window nor the pause, so both
// last until the player answers.
void MissionViewController::MissionDefeatHandler() {
    m_DefeatMissionView->Fill(*m_Manager->m_CurrentMission);
    ShowPages(false, false, true);
    Pause(true);
}

// The panel stays up until MissionEndHandler, about 4 seconds later: 1 before the teleport and 3
// before End.
void MissionViewController::MissionCompleteHandler() {
    ShowPages(false, false, false);
    m_CompletePanel->SetActive(true);
}

void MissionViewController::MissionEndHandler() {
    m_CompletePanel->SetActive(false);
    m_BossHpBar->Host().SetActive(false);
    SetAllActive(m_DisabledOnStart, true);
    SetAllActive(m_EnabledOnStart, false);
}

// Tells the manager nothing, as a defeated mission is already on its way through EndGame.
void MissionViewController::RejectRestartMission() {
    ShowPages(false, false, false);
    Pause(false);
}

void MissionViewController::SetUpBossBar() {
    const MissionConfigBase& mission = *m_Manager->m_CurrentMission;
    BossView& bar = *m_BossHpBar;
    bar.m_Icon->Sprite = mission.icon;
    bar.m_Label->Text = engine::ToUpper(mission.title);
    bar.m_Slider->SetValue(1);
    if (const Ref<BossManager> boss = m_Manager->m_CurrentBoss) {
        boss->m_HitEntity->DamageEvent.AddOnce(this, &MissionViewController::OnBossDamaged);
    }
}

// Reads the boss's present health instead of subtracting the damage, so the bar cannot drift from
// it. A value below 1 also shakes the bar.
void MissionViewController::OnBossDamaged(float /*damage*/, Ref<HitEntity> /*attacker*/) {
    if (const Ref<BossManager> boss = m_Manager->m_CurrentBoss) m_BossHpBar->SetValue(boss->GetHpStatus());
}

}  // namespace game
