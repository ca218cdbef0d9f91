/*
 * Moves many units from one per-frame loop instead of one callback each. A unit joins the shared
 * container when created and leaves it when destroyed, and the manager goes through that list.
 * Disabling a unit only clears UpdateMe, so it keeps its place and is skipped until enabled again.
 */
#include "game/core/ticking/update_manager.h"

#include "engine/reflect/description.h"

namespace game {
namespace {

constexpr float kTopUnitSpeed = 10;

}  // namespace

ENGINE_TYPE(UpdateContainer);
ENGINE_TYPE(SimpleUnit);
ENGINE_TYPE(UpdateManager);

void UpdateContainer::Add(SimpleUnit& unit) {
    engine::AddUnique(m_Details, unit);
}

void UpdateContainer::Remove(SimpleUnit& unit) {
    std::erase(m_Details, &unit);
}

void UpdateContainer::OnDisable() {
    m_Details.clear();
    Log::Info("ddd");
}

void SimpleUnit::Describe(Description<SimpleUnit>& type) {
    type.Field("m_Container", &SimpleUnit::m_Container);
}

void SimpleUnit::OnCreate() {
    velocity = Random().InSphere() * kTopUnitSpeed;
    m_Container->Add(*this);
}

void SimpleUnit::OnDestroy() {
    // The container may already be gone here, while OnCreate needs it to be set.
    if (m_Container) m_Container->Remove(*this);
}

void UpdateManager::Describe(Description<UpdateManager>& type) {
    type.Field("m_container", &UpdateManager::m_container);
}

void UpdateManager::OnFrame() {
    for (const Ref<SimpleUnit>& unit : m_container->m_Details) {
        // A scale of 1 leaves the velocity as it is: at 10 units per second, a frame of 0.02 s
        // moves the unit by 0.2.
        if (unit->UpdateMe) unit->DoUpdate(Time::Delta(), 1);
    }
}

}  // namespace game
