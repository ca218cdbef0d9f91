/*
 * Registers AnimationController's settings, linked objects and a few methods with the engine's
 * reflection, each as a string paired with a member pointer. Describe does no movement work; it
 * only fills the description handed to it. Many of these fields are read by the flight, ground,
 * rope and wall code as speeds, delays, layer masks and switches, so a changed value alters
 * behaviour there and not here.
 */
#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "game/actors/sensors/surface_sensor.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/rope/rope.h"

namespace game {

ENGINE_TYPE(AnimationController);

// The string and the member pointer are independent. Renaming a C++ member leaves its registered
// name as it was, while editing the string changes the name under which the member is found.
void AnimationController::Describe(Description<AnimationController>& type) {
    using Self = AnimationController;
    // The rope and vehicle code uses MainAnimator without a null test, so it must be set.
    // moveToSprintMultiplier scales the move input whenever sprint is not held: at 0.5, a full
    // push of 1 counts as 0.5.
    type.Field("MainAnimator", &Self::MainAnimator)
        .Field("SurfaceSensor", &Self::SurfaceSensor)
        .Field("CharacterModel", &Self::CharacterModel)
        .Field("advancedSettings", &Self::advancedSettings)
        .Field("moveToSprintMultiplier", &Self::moveToSprintMultiplier)
        .Field("moveSpeedMultiplier", &Self::moveSpeedMultiplier)
        .Field("animSpeedMultiplier", &Self::animSpeedMultiplier)
        .Field("DebugLog", &Self::DebugLog);

    // jumpPower also serves the ground check, which skips sensing the ground while the body rises
    // at half of this speed or more.
    type.Field("jumpPower", &Self::jumpPower)
        .Field("airSpeed", &Self::airSpeed)
        .Field("airControl", &Self::airControl)
        .Field("gravityMultiplier", &Self::gravityMultiplier)
        .Field("useGravityMults", &Self::useGravityMults)
        .Field("jumpGravityMultiplier", &Self::jumpGravityMultiplier)
        .Field("fallGravityMultiplier", &Self::fallGravityMultiplier)
        .Field("MaxFallSpeed", &Self::MaxFallSpeed)
        .Field("jumpToFallSpeed", &Self::jumpToFallSpeed)
        .Field("useSuperheroLandings", &Self::useSuperheroLandings)
        .Field("EnableClimbOverObstacles", &Self::EnableClimbOverObstacles)
        .Field("ObstaclesLayerMask", &Self::ObstaclesLayerMask);

    // climbDotParameter is the limit for the absolute y of a surface normal. At 0.3 a wall with a
    // normal y of 0.2 can be climbed, and a floor with 1 cannot.
    type.Field("EnableClimbWalls", &Self::EnableClimbWalls)
        .Field("ClimbingSpeed", &Self::ClimbingSpeed)
        .Field("ClimbingForwardSpeed", &Self::ClimbingForwardSpeed)
        .Field("JumpOffTheWallForce", &Self::JumpOffTheWallForce)
        .Field("climbDotParameter", &Self::climbDotParameter);

    type.Field("superheroAirSpeed", &Self::superheroAirSpeed)
        .Field("superheroFastAirSpeed", &Self::superheroFastAirSpeed)
        .Field("fallToGlideSpeed", &Self::fallToGlideSpeed)
        .Field("MinHeightForGlide", &Self::MinHeightForGlide);

    // FlyInputsCD is in the same time unit as Time::Now. MaxAngleNearTheGround is in degrees and
    // limits the downward pitch only.
    type.Field("UseSuperFly", &Self::UseSuperFly)
        .Field("FlyInputs", &Self::FlyInputs)
        .Field("FlyInputsCD", &Self::FlyInputsCD)
        .Field("MaxAngleNearTheGround", &Self::MaxAngleNearTheGround)
        .Field("SuperFlyDefaultSpeed", &Self::SuperFlyDefaultSpeed)
        .Field("SuperFlyDefaultSprintSpeed", &Self::SuperFlyDefaultSprintSpeed)
        .Field("SuperFlySpeed", &Self::SuperFlySpeed)
        .Field("SuperFlyBackwardsSpeed", &Self::SuperFlyBackwardsSpeed)
        .Field("SuperFlyStrafeSpeed", &Self::SuperFlyStrafeSpeed)
        .Field("SuperFlySprintSpeed", &Self::SuperFlySprintSpeed)
        .Field("FlyRotationLerpMult", &Self::FlyRotationLerpMult)
        .Field("KeepFlyingAfterRagdoll", &Self::KeepFlyingAfterRagdoll)
        .Field("RDExpInvulOnFly", &Self::RDExpInvulOnFly)
        .Field("RDCollInvulOnFly", &Self::RDCollInvulOnFly)
        .Field("UseRopeWhileFlying", &Self::UseRopeWhileFlying)
        .Field("MaxHigh", &Self::MaxHigh)
        .Field("OverHighDamagePerTic", &Self::OverHighDamagePerTic);

    type.Field("SmashPrefab", &Self::SmashPrefab).Field("SmashOffset", &Self::SmashOffset);

    // The three layer masks are joined into one ray cast, and each hit is then sorted by its own
    // layer. StaminaCost is written as a positive number, since the rope code negates it when it
    // charges the player.
    type.Field("useRope", &Self::useRope)
        .Field("rope", &Self::rope)
        .Field("WallsLayerMask", &Self::WallsLayerMask)
        .Field("DoNotShootThroughThisLayerMask", &Self::DoNotShootThroughThisLayerMask)
        .Field("DragLayerMask", &Self::DragLayerMask)
        .Field("maxRopeXZDistance", &Self::maxRopeXZDistance)
        .Field("ropeStartForce", &Self::ropeStartForce)
        .Field("ropeForce", &Self::ropeForce)
        .Field("dragDelay", &Self::dragDelay)
        .Field("flyStartDelay", &Self::flyStartDelay)
        .Field("ropeExpandTime", &Self::ropeExpandTime)
        .Field("ropeStraighteningTime", &Self::ropeStraighteningTime)
        .Field("cooldownTime", &Self::cooldownTime)
        .Field("StaminaCost", &Self::StaminaCost)
        .Field("targetOffset", &Self::targetOffset)
        .Field("ShootRopeButtons", &Self::ShootRopeButtons)
        .Field("SprintButton", &Self::SprintButton)
        .Field("Skill", &Self::Skill);

    type.Method("ClimbStart", &Self::ClimbStart)
        .Method("ClimbEnd", &Self::ClimbEnd)
        .Method("Smash", &Self::Smash)
        .Method("StartTweak", &Self::StartTweak);
}

}  // namespace game
