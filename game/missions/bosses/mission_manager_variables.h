#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class BossManager;
class MarkForMiniMap;
class MissionConfigBase;
class MissionManager;
class TriggerPoint;

/// One mission's start point in the city: its mark on the map and its trigger.
struct MissionContainer {
    Ref<MissionConfigBase> mission;
    Ref<MarkForMiniMap> markStartPoint;
    Ref<TriggerPoint> startPointTrigger;

    static void Describe(Description<MissionContainer>& type);
};

/// What the mission manager and the mission's pages share while the game runs.
class MissionManagerVariables : public Asset {
public:
    Ref<MissionManager> Instance;
    int m_SelectedMission = 0;  ///< whose start point was entered last
    Ref<BossManager> m_CurrentBoss;
    Ref<MissionConfigBase> m_CurrentMission;

    MissionContainer operator[](int index) const { return engine::At(m_Missions, index); }
    int Count() const { return engine::Count(m_Missions); }

    /// Forgets the start points and the current mission.
    void Clear();
    void Add(MissionContainer container) { m_Missions.push_back(std::move(container)); }
    /// Makes every start point ready to fire again.
    void ResetStartTriggers();
    /// Shows or hides every start point and its mark.
    void SetActiveStartTriggers(bool active);

    static void Describe(Description<MissionManagerVariables>& type);

protected:
    void OnEnable() override;

private:
    std::vector<MissionContainer> m_Missions;
};

}  // namespace game
