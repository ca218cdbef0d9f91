/*
 * Turns look-at weights into a look goal and lists the tuning fields for the reflection layer.
 * AdvancedSettings holds three sets of weights, for idling, aiming and aiming in flight, so one
 * conversion serves them all. The quoted names are separate from the C++ names: renaming a member
 * does not change the name it is described under.
 */
#include "game/player/locomotion/advanced_settings.h"

#include "engine/animation/ik_goals.h"
#include "engine/physics/physics_surface.h"
#include "engine/reflect/description.h"

namespace game {

engine::LookGoal LookAtWeights::Toward(Vec3 point) const {
    // Values are passed by position and the weights are all floats, so swapping two would compile
    // and turn the wrong part of the body. They go through unclamped: the default head weight
    // arrives as 2.5.
    return {point, weight, bodyWeight, headWeight, eyesWeight, clampWeight};
}

void LookAtWeights::Describe(Description<LookAtWeights>& type) {
    type.Field("weight", &LookAtWeights::weight)
        .Field("bodyWeight", &LookAtWeights::bodyWeight)
        .Field("headWeight", &LookAtWeights::headWeight)
        .Field("eyesWeight", &LookAtWeights::eyesWeight)
        .Field("clampWeight", &LookAtWeights::clampWeight);
}

void AdvancedSettings::Describe(Description<AdvancedSettings>& type) {
    // No check is attached to this description, so it sets no ranges for these values.
    type.Field("stationaryTurnSpeed", &AdvancedSettings::stationaryTurnSpeed)
        .Field("movingTurnSpeed", &AdvancedSettings::movingTurnSpeed)
        .Field("autoTurnThresholdAngle", &AdvancedSettings::autoTurnThresholdAngle)
        .Field("autoTurnSpeed", &AdvancedSettings::autoTurnSpeed)
        .Field("crouchHeightFactor", &AdvancedSettings::crouchHeightFactor)
        .Field("FlyHeightFactor", &AdvancedSettings::FlyHeightFactor)
        .Field("zeroFrictionMaterial", &AdvancedSettings::zeroFrictionMaterial)
        .Field("highFrictionMaterial", &AdvancedSettings::highFrictionMaterial)
        .Field("GroundLayerMask", &AdvancedSettings::GroundLayerMask)
        .Field("groundStickyEffect", &AdvancedSettings::groundStickyEffect)
        .Field("jumpRepeatDelayTime", &AdvancedSettings::jumpRepeatDelayTime)
        .Field("runCycleLegOffset", &AdvancedSettings::runCycleLegOffset)
        .Field("climbVelocityLow", &AdvancedSettings::climbVelocityLow)
        .Field("climbVelocityMedium", &AdvancedSettings::climbVelocityMedium)
        .Field("IdlelookAtWeights", &AdvancedSettings::IdlelookAtWeights)
        .Field("AimlookAtWeights", &AdvancedSettings::AimlookAtWeights)
        .Field("FlyAimlookAtWeights", &AdvancedSettings::FlyAimlookAtWeights)
        .Field("DefaultSpeedMult", &AdvancedSettings::DefaultSpeedMult)
        .Field("UnderWaterSpeedMult", &AdvancedSettings::UnderWaterSpeedMult);
}

}  // namespace game
