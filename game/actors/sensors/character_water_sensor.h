#pragma once

#include "game/actors/sensors/water_sensor.h"
#include "game/core/ticking/slow_update_proc.h"

namespace game {

class HitEntity;

/// Drowns a body that cannot swim, once the water is over its head.
class CharacterWaterSensor : public WaterSensor {
public:
    float DepthForDrowning = 1.6f;  ///< metres of water above the entity's pivot

    using WaterSensor::Init;
    void Init(Ref<HitEntity> hitEntity);

    static void Describe(Description<CharacterWaterSensor>& type);

private:
    static constexpr float slowUpdateTime = 0.25f;

    void OnStep() override;
    void SlowUpdate();

    Ref<HitEntity> currentHitEntity;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, slowUpdateTime};
};

}  // namespace game
