/*
 * Holds the start points of all missions, in the order in which the manager adds them, and resets
 * or hides them together.
 */
#include "game/missions/bosses/mission_manager_variables.h"

#include "engine/reflect/description.h"
#include "game/bosses/body/boss_manager.h"
#include "game/marks/map/mark_for_mini_map.h"
#include "game/missions/bosses/mission_config.h"
#include "game/missions/bosses/mission_manager.h"
#include "game/world/triggers/trigger_point.h"

namespace game {

ENGINE_TYPE(MissionContainer);
ENGINE_TYPE(MissionManagerVariables);

void MissionContainer::Describe(Description<MissionContainer>& type) {
    type.Field("mission", &MissionContainer::mission)
        .Field("markStartPoint", &MissionContainer::markStartPoint)
        .Field("startPointTrigger", &MissionContainer::startPointTrigger);
}

// Lists no fields, as the values here are set while the game runs.
void MissionManagerVariables::Describe(Description<MissionManagerVariables>&) {}

void MissionManagerVariables::OnEnable() {
    m_SelectedMission = 0;
    m_Missions.clear();
}

// Leaves m_SelectedMission alone; OnEnable is what puts it back to 0.
void MissionManagerVariables::Clear() {
    m_Missions.clear();
    m_CurrentMission = nullptr;
}

void MissionManagerVariables::ResetStartTriggers() {
    // Walks a copy, so that a Reset which ends up changing m_Missions cannot invalidate the loop.
    for (const MissionContainer& container : std::vector(m_Missions)) {
        if (container.startPointTrigger) container.startPointTrigger->Reset();
    }
}

void MissionManagerVariables::SetActiveStartTriggers(bool active) {
    for (const MissionContainer& container : m_Missions) {
        // A template without the component would leave its reference empty, so each is tested by
        // itself.
        if (container.markStartPoint) container.markStartPoint->Host().SetActive(active);
        if (container.startPointTrigger) container.startPointTrigger->Host().SetActive(active);
    }
}

}  // namespace game
