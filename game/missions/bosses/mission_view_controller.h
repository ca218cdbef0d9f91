#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class BossView;
class DefeatMissionView;
class HitEntity;
class MissionList;
class MissionManagerVariables;
class RewardView;
class StartMissionView;

/// The mission's pages: the start window, the wait, the boss's bar, the defeat window and the win. Its handlers are
/// wired to the mission manager's channels of the same names, and the start and defeat windows pause the game.
class MissionViewController : public Component {
public:
    Ref<MissionManagerVariables> m_Manager;
    Ref<MissionList> m_MissionList;
    Ref<StartMissionView> m_StartMissionView;
    Ref<DefeatMissionView> m_DefeatMissionView;
    Ref<BossView> m_BossHpBar;
    Ref<Object> m_WaitPanel, m_CompletePanel;
    Ref<RewardView> m_RewardViewObject;
    std::vector<Ref<Object>> m_EnabledOnStart, m_DisabledOnStart;
    bool timeWasFreezed = false;

    void MissionSelectedHandler();
    void Confirm();
    void Reject();
    void MissionStartHandler();
    void MissionDefeatHandler();
    void MissionCompleteHandler();
    void MissionEndHandler();
    void ConfirmRestartMission() { MissionSelectedHandler(); }
    void RejectRestartMission();

    static void Describe(Description<MissionViewController>& type);

private:
    void OnFrame() override;
    void Pause(bool pause);
    void ShowPages(bool start, bool wait, bool defeat);
    void SetUpBossBar();
    void OnBossDamaged(float damage, Ref<HitEntity> attacker);
    static void SetAllActive(const std::vector<Ref<Object>>& objects, bool active);
};

}  // namespace game
