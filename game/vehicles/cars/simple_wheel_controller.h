#pragma once

#include "engine/physics/wheel.h"
#include "game/core/ticking/slow_update_proc.h"
#include "game/prelude.h"

namespace game {

/// Keeps a wheel's model on its hub. A wheel in the air slowly grows, so that a vehicle on its belly finds grip again.
class SimpleWheelController : public Component {
public:
    Ref<engine::Wheel> Wheel;  ///< the one on this object when not set
    Ref<Object> WheelModel;    ///< the first child when not set
    Ref<Object> WheelPoint;    ///< holds a bike's wheel in its fork
    bool IsBikeWheel = false;

    void ResetWheelCollider() { Wheel->SetRadius(startWheelRadius); }

    static void Describe(Description<SimpleWheelController>& type);

private:
    void OnCreate() override;
    void OnStep() override { slowUpdate.ProceedOnFixedUpdate(); }
    void OnFrame() override;

    void AdaptRadius();

    float startWheelRadius = 0;
    float maxWheelRadius = 0;
    static constexpr float kAdaptPeriod = 0.1f;  ///< seconds
    SlowUpdateProc slowUpdate{[this] { AdaptRadius(); }, kAdaptPeriod};
};

}  // namespace game
