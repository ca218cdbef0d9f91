/*
 * Raises an event when a collider whose object carries a HeroSensor enters. In once mode,
 * `triggered` and the switched-off collider block further entries until Reset undoes both.
 */
#include "game/world/triggers/trigger_point.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/world/triggers/hero_sensor.h"

namespace game {

ENGINE_TYPE(TriggerPoint);

void TriggerPoint::Describe(Description<TriggerPoint>& type) {
    type.Field("m_Once", &TriggerPoint::m_Once)
        .Field("m_OnCharacterEnter", &TriggerPoint::m_OnCharacterEnter)
        .Field("m_OnTriggerReset", &TriggerPoint::m_OnTriggerReset)
        .Field("m_Collider", &TriggerPoint::m_Collider)
        .Method("Reset", &TriggerPoint::Reset);
}

void TriggerPoint::OnEnable() {
    if (!m_Collider) m_Collider = Host().Find<engine::Collider>();
}

void TriggerPoint::Reset() {
    // Cleared before the event, so its listeners find the point already armed.
    triggered = false;
    if (m_Collider) m_Collider->SetEnabled(true);
    m_OnTriggerReset.Raise();
}

void TriggerPoint::OnTriggerEnter(engine::Collider& other) {
    if (!other.Host().Find<HeroSensor>()) return;
    // This check still stops repeats when there is no collider to switch off.
    if (triggered && m_Once) return;
    const bool first = !std::exchange(triggered, true);
    if (first && m_Once && m_Collider) m_Collider->SetEnabled(false);
    m_OnCharacterEnter.Raise();
}

}  // namespace game
