/*
 * Adds a slower drowning check to the water sensor's regular step, comparing the body's height
 * with the last known water height.
 */
#include "game/actors/sensors/character_water_sensor.h"

#include "engine/reflect/description.h"
#include "game/actors/damage/hit_entity.h"

namespace game {

ENGINE_TYPE(CharacterWaterSensor);

void CharacterWaterSensor::Describe(Description<CharacterWaterSensor>& type) {
    type.Extends<WaterSensor>().Field("DepthForDrowning", &CharacterWaterSensor::DepthForDrowning);
}

void CharacterWaterSensor::Init(Ref<HitEntity> hitEntity) {
    Init();
    currentHitEntity = hitEntity;
}

void CharacterWaterSensor::OnStep() {
    // Runs first so that the surface state is fresh before the drowning check.
    WaterSensor::OnStep();
    slowUpdateProc.ProceedOnFixedUpdate();
}

void CharacterWaterSensor::SlowUpdate() {
    if (!currentHitEntity) return;
    // With water at 5 and a depth of 1.6, a pivot at 3.4 or lower drowns.
    const float drowningHeight = waterHeight - DepthForDrowning;
    if (currentHitEntity->Host().Position().y <= drowningHeight) {
        currentHitEntity->Drowning(drowningHeight, 1);
    } else {
        currentHitEntity->IsInWater = false;
    }
}

}  // namespace game
