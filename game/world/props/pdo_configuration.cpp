/*
 * Holds knocked-over props to a top speed. A prop enters a configuration's list by Add and leaves
 * it by Remove; in each step PDOManager walks its configurations, and each cuts its listed bodies
 * back to its own MaxVelocity.
 */
#include "game/world/props/pdo_configuration.h"

#include "engine/physics/body.h"
#include "engine/reflect/description.h"
#include "game/world/props/pseudo_dynamic_object.h"

namespace game {

ENGINE_TYPE(PdoConfiguration);
ENGINE_TYPE(PDOManager);

void PdoConfiguration::Describe(Description<PdoConfiguration>& type) {
    type.Field("BodyMass", &PdoConfiguration::BodyMass)
        .Field("StayImpulse", &PdoConfiguration::StayImpulse)
        .Field("MaxVelocity", &PdoConfiguration::MaxVelocity);
}

void PdoConfiguration::Add(PseudoDynamicObject& prop) {
    engine::AddUnique(m_UpdateList, prop);
}

void PdoConfiguration::Remove(PseudoDynamicObject& prop) {
    std::erase(m_UpdateList, &prop);
}

void PdoConfiguration::CapSpeeds() const {
    for (const Ref<PseudoDynamicObject>& prop : m_UpdateList) {
        const Ref<engine::Body> body = prop->OwnRigidbody();
        // A listed prop may be without a body, hence the first test. With a MaxVelocity of 75, a
        // body at 100 m/s keeps its direction and drops to 75.
        if (body && body->Velocity().Length() > MaxVelocity) {
            body->SetVelocity(ClampLength(body->Velocity(), MaxVelocity));
        }
    }
}

void PDOManager::Describe(Description<PDOManager>& type) {
    type.Field("m_PdoConfigs", &PDOManager::m_PdoConfigs);
}

void PDOManager::OnStep() {
    for (const Ref<PdoConfiguration>& config : m_PdoConfigs) config->CapSpeeds();
}

}  // namespace game
