// The sample's layers, and which of them meet.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/layers.h"

namespace sample::layers {

inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRays = 2;  ///< triggers that no mask below includes
inline constexpr int kWater = 4;
inline constexpr int kUi = 5;
inline constexpr int kTerrain = 8;           ///< streets, pavements and lawns
inline constexpr int kSimpleStatic = 9;      ///< buildings and walls
inline constexpr int kComplexStatic = 10;    ///< trees, benches and the like
inline constexpr int kCollisionSensor = 11;  ///< an autopilot's feelers
inline constexpr int kSmallDynamic = 12;     ///< props and ragdolls
inline constexpr int kBigDynamic = 13;       ///< vehicles
inline constexpr int kTrafficStop = 14;      ///< stop zones at lights
inline constexpr int kCharacter = 15;
inline constexpr int kAmbientSound = 16;
inline constexpr int kTrafficSensor = 17;  ///< a traffic driver's trigger
inline constexpr int kWorldEdge = 18;      ///< the unseen walls round the city
inline constexpr int kNpcSensor = 19;      ///< what people see, and what is in their way
inline constexpr int kWaterSensor = 20;
inline constexpr int kMiniMap = 21;
inline constexpr int kAutoAim = 22;  ///< the room round a fighter in which the crosshair finds it
inline constexpr int kStrike = 24;   ///< the triggers of blows and kicks
inline constexpr int kProjectile = 25;

/// Everything that stands still and is solid.
inline constexpr engine::LayerMask kScenery = engine::LayerMask::Of({kTerrain, kSimpleStatic, kComplexStatic});
/// What one can stand on.
inline constexpr engine::LayerMask kFooting = kScenery | engine::LayerMask::Of({kBigDynamic});
/// Everything solid, moving or not.
inline constexpr engine::LayerMask kSolids = kFooting | engine::LayerMask::Of({kSmallDynamic, kCharacter});

/// By layer number; unused ones are empty.
std::vector<std::string> Names();

/// Whether colliders on these two layers touch or trigger each other.
bool Meet(int a, int b);

}  // namespace sample::layers
