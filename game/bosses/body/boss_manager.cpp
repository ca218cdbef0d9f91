/*
 * Starts a boss from its parts and reports its health.
 */
#include "game/bosses/body/boss_manager.h"

#include "engine/reflect/description.h"
#include "game/bosses/ai/state_controller.h"
#include "game/bosses/body/boss_hit_entity.h"
#include "game/bosses/body/boss_shooting.h"
#include "game/bosses/body/hit_entity_config.h"

namespace game {

ENGINE_TYPE(BossManager);

void BossManager::Describe(Description<BossManager>& type) {
    type.Field("m_Shooting", &BossManager::m_Shooting)
        .Field("m_HitEntity", &BossManager::m_HitEntity)
        .Field("m_StateController", &BossManager::m_StateController)
        .Field("m_HitEntityConfig", &BossManager::m_HitEntityConfig);
}

void BossManager::Setup(std::vector<MissionPoint> wayPoints) {
    m_WayPoints = std::move(wayPoints);
    // Health comes before the AI, because the graph's decisions divide current health by the
    // maximum set here. SetupAI gets its own copy of the way points, so later changes to
    // m_WayPoints do not reach it.
    m_HitEntity->Setup(*m_HitEntityConfig);
    m_StateController->SetupAI(true, m_WayPoints);
}

float BossManager::GetHpStatus() const {
    return m_HitEntity->GetHpStatus();
}

}  // namespace game
