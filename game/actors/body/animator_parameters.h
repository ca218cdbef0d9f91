// The names by which code steers a humanoid's state machine.
#pragma once

#include "engine/animation/animation_name.h"

namespace game::animator_parameters {

using engine::AnimationName;

// Moving
inline constexpr AnimationName kForward = "Forward";
// Each constant here is its string with a k in front. The string is what names the parameter:
// renaming a constant alone leaves the animation side untouched, while editing a string makes code
// address another name.
inline constexpr AnimationName kTurn = "Turn";
inline constexpr AnimationName kStrafe = "Strafe";
// A separate name from Strafe; setting one does not set the other.
inline constexpr AnimationName kStrafeDir = "StrafeDir";
inline constexpr AnimationName kIsMoving = "IsMoving";
inline constexpr AnimationName kSprint = "Sprint";
inline constexpr AnimationName kCrouch = "Crouch";
inline constexpr AnimationName kOnGround = "OnGround";
inline constexpr AnimationName kJump = "Jump";
inline constexpr AnimationName kJumpLeg = "JumpLeg";
inline constexpr AnimationName kClimbLow = "ClimbLow";
inline constexpr AnimationName kClimbMedium = "ClimbMedium";
inline constexpr AnimationName kIsOnWater = "IsOnWater";
inline constexpr AnimationName kGroundedSpeedMultiplier = "GroundedSpeedMultiplier";
inline constexpr AnimationName kDie = "Die";
inline constexpr AnimationName kReset = "Reset";

// Powers
inline constexpr AnimationName kNearWall = "NearWall";
inline constexpr AnimationName kShootRopeFly = "ShootRopeFly";
inline constexpr AnimationName kShootRopeDrag = "ShootRopeDrag";
inline constexpr AnimationName kRopeFail = "RopeFail";
inline constexpr AnimationName kFlying = "Flying";  ///< on the rope
// Differs from Flying above only by its prefix. Both have the same type, so the compiler cannot
// notice when one is used for the other.
inline constexpr AnimationName kIsFlying = "IsFlying";
inline constexpr AnimationName kGliding = "Gliding";
inline constexpr AnimationName kUseSuperheroLandings = "UseSuperheroLandings";
inline constexpr AnimationName kDoAbility = "DoAbility";  ///< the super kick

// Fighting
inline constexpr AnimationName kDoMelee = "DoMelee";
// DoMelee and Melee are two names as well, and equally easy to swap unnoticed.
inline constexpr AnimationName kMelee = "Melee";
inline constexpr AnimationName kMeleeWeaponType = "MeleeWeaponType";
inline constexpr AnimationName kMeleeWeaponAttackSpeed = "MeleeWeaponAttackSpeed";
inline constexpr AnimationName kDoSmash = "DoSmash";
// The melee and ranged weapon types have a name each, so code that changes the kind of weapon has
// two parameters to consider.
inline constexpr AnimationName kRangedWeaponType = "RangedWeaponType";
inline constexpr AnimationName kRangedWeaponShoot = "RangedWeaponShoot";
inline constexpr AnimationName kRangedWeaponRecharge = "RangedWeaponRecharge";
inline constexpr AnimationName kShootSpeed = "ShootSpeed";

// Vehicles
inline constexpr AnimationName kGetIn = "GetIn";
inline constexpr AnimationName kGetOut = "GetOut";
inline constexpr AnimationName kJumpOut = "JumpOut";
inline constexpr AnimationName kForceGet = "ForceGet";
inline constexpr AnimationName kStartInCar = "StartInCar";
inline constexpr AnimationName kDeadInCar = "DeadInCar";
inline constexpr AnimationName kVehicleType = "VehicleType";
inline constexpr AnimationName kCharacterLeftFromVehicle = "CharacterLeftFromVehicle";

// People who only stroll, and getting up after a fall
inline constexpr AnimationName kWalk = "Walk";
inline constexpr AnimationName kGetUpFromBack = "GetUpFromBack";
// Back and chest have separate names, so the caller must know which one applies before it starts
// the movement.
inline constexpr AnimationName kGetUpFromChest = "GetUpFromChest";

}  // namespace game::animator_parameters
