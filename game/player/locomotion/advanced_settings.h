#pragma once

#include "game/prelude.h"

namespace engine {
class PhysicsSurface;
struct LookGoal;
}  // namespace engine

namespace game {

/// How much of a turn toward the look point each part of a body makes.
struct LookAtWeights {
    float weight = 1;
    float bodyWeight = 0.2f;
    float headWeight = 2.5f;
    float eyesWeight = 0;
    float clampWeight = 0.5f;

    engine::LookGoal Toward(Vec3 point) const;

    static void Describe(Description<LookAtWeights>& type);
};

/// The finer tuning of an AnimationController.
struct AdvancedSettings {
    float stationaryTurnSpeed = 180;  ///< degrees a second for each radian still to turn
    float movingTurnSpeed = 360;
    float autoTurnThresholdAngle = 100;  ///< degrees between facing and look, beyond which a standing body turns
    float autoTurnSpeed = 2;
    float crouchHeightFactor = 0.6f;
    float FlyHeightFactor = 1.2f;

    Ref<engine::PhysicsSurface> zeroFrictionMaterial;
    Ref<engine::PhysicsSurface> highFrictionMaterial;
    LayerMask GroundLayerMask;
    float groundStickyEffect = 1;
    float jumpRepeatDelayTime = 0.25f;  ///< seconds on the ground before the next jump
    float runCycleLegOffset = 0.2f;
    float climbVelocityLow = 1;  ///< steps that a vault takes to draw the body onto the obstacle
    float climbVelocityMedium = 1;

    LookAtWeights IdlelookAtWeights;
    LookAtWeights AimlookAtWeights;
    LookAtWeights FlyAimlookAtWeights;

    float DefaultSpeedMult = 1;  ///< of a transformer's walk
    float UnderWaterSpeedMult = 0.5f;

    static void Describe(Description<AdvancedSettings>& type);
};

}  // namespace game
