// The configuration modes of the cameras that the game knows, and selects by name; content tunes them by these names.
#pragma once

namespace game::camera::config_modes {

inline constexpr char kDefault[] = "Default";
inline constexpr char kCrouch[] = "Crouch";
inline constexpr char kSprint[] = "Sprint";
inline constexpr char kAim[] = "Aim";
inline constexpr char kMeleeAim[] = "MeleeAim";
inline constexpr char kRagdoll[] = "Ragdoll";
inline constexpr char kWallClimb[] = "WallClimb";
inline constexpr char kSuperFly[] = "SuperFly";
inline constexpr char kSuperFlySprint[] = "SuperFlySprint";
inline constexpr char kSuperFlyNearWalls[] = "SuperFlyNearWalls";
inline constexpr char kBigFoot[] = "BigFoot";  ///< for the models that a hero turns into
inline constexpr char kMechSpider[] = "MechSpider";

// Vehicles, gliding and the collision of a transformed hero
inline constexpr char kBike[] = "Bike";
inline constexpr char kTank[] = "Tank";
inline constexpr char kHelicopter[] = "Helicopter";
inline constexpr char kAircraft[] = "Aircraft";
inline constexpr char kGlide[] = "Glide";
inline constexpr char kTransformer[] = "Transformer";

}  // namespace game::camera::config_modes
