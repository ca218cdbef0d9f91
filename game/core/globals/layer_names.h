// The names of the physics layers that game code tells apart; content names its layers with these.
#pragma once

#include <string_view>

namespace game::layer_names {

inline constexpr std::string_view kDefault = "Default";
inline constexpr std::string_view kWater = "Water";
inline constexpr std::string_view kTerrain = "Terrain";
inline constexpr std::string_view kSimpleStatic = "SimpleStaticObject";
inline constexpr std::string_view kComplexStatic = "ComplexStaticObject";
inline constexpr std::string_view kSmallDynamic = "SmallDynamic";
inline constexpr std::string_view kBigDynamic = "BigDynamic";
inline constexpr std::string_view kCharacter = "Character";
inline constexpr std::string_view kAmbientSound = "AmbiantSound";
inline constexpr std::string_view kTrafficPseudoObstacles = "TrafficPseudoObstacles";
inline constexpr std::string_view kMiniMap = "MiniMap";  ///< what only the map's camera sees

}  // namespace game::layer_names
