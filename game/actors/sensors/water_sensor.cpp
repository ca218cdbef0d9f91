/*
 * Counts the water triggers the sensor is inside, and turns that count into the InWater flag at
 * each check. Trigger events change the count and the height at once, but the flag follows only
 * when CheckSurface runs. Subclasses read and refine the same state and height.
 */
#include "game/actors/sensors/water_sensor.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/core/globals/game_manager.h"
#include "game/core/globals/layer_names.h"

namespace game {

ENGINE_TYPE(WaterSensor);

void WaterSensor::Describe(Description<WaterSensor>& type) {
    type.Field("DebugLog", &WaterSensor::DebugLog);
}

void WaterSensor::OnCreate() {
    WaterLayerNumber = engine::Layers::Index(layer_names::kWater);
}

void WaterSensor::OnEnable() {
    if (DebugLog && GameManager::ShowDebugs()) Log::Info("Сенсор воды проснулся.");
}

void WaterSensor::OnDisable() {
    // An object that is switched off gets no exits, and enters anew whatever it is in when it comes back.
    if (!Host().IsActive()) ForgetTriggers();
}

void WaterSensor::Reset() {
    // The count goes too, or the next check would set InWater again.
    ForgetTriggers();
    currSurfaceStatePack = {};
    waterHeight = defaultSurfaceHeight;
}

void WaterSensor::ForgetTriggers() {
    waterTriggersCount = 0;
    lastEnteredTrigger = nullptr;
}

void WaterSensor::CheckSurface() {
    currSurfaceStatePack.InWater = waterTriggersCount > 0;
}

bool WaterSensor::IsWater(const engine::Collider& collider) const {
    return collider.Host().Layer() == WaterLayerNumber;
}

void WaterSensor::OnTriggerEnter(engine::Collider& other) {
    // A second enter in a row from the same collider must not count twice.
    if (!IsWater(other) || lastEnteredTrigger == Ref(other)) return;
    // The surface is taken to be at the pivot of the water object, not at the top of its collider.
    waterHeight = other.Host().Position().y;
    ++waterTriggersCount;
    lastEnteredTrigger = other;
    if (DebugLog) Log::Info("Вошел в триггер: {} {}", waterTriggersCount, other.Host().Name());
}

void WaterSensor::OnTriggerExit(engine::Collider& other) {
    if (!IsWater(other)) return;
    // Lets the same trigger count again when it is next entered.
    if (lastEnteredTrigger == Ref(other)) lastEnteredTrigger = nullptr;
    // Leaving one of two overlapping triggers takes the count from 2 to 1, so the sensor stays in
    // water. The floor of 0 absorbs exits that arrive after the triggers were forgotten.
    waterTriggersCount = std::max(waterTriggersCount - 1, 0);
    if (DebugLog && GameManager::ShowDebugs()) Log::Info("Вышел из триггера: {}", waterTriggersCount);
}

}  // namespace game
