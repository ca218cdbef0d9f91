// The boss missions: their start points in the city, their levels, and the pages that the fight shows.
#pragma once

#include "sample/city/places.h"
#include "sample/prelude.h"

namespace sample {

/// One mission of the sample, for whatever places it and for playthroughs.
struct MissionPlace {
    const char* Id;
    const char* Level;   ///< the scene that is loaded for the fight
    Spot Start;          ///< the start point, on the pavement west of the avenue
    engine::Vec3 Arena;  ///< the middle of the level's floor
};

inline constexpr MissionPlace kBruteMission{
    "BruteMission", "BossYard", {{-10.9f, places::kPavement, -120}, 0}, {-420, -40, -330}};
inline constexpr MissionPlace kGunnerMission{
    "GunnerMission", "BossHangar", {{-10.9f, places::kPavement, -96}, 0}, {-330, -40, -420}};

/// The manager, the start points, the platform and the pages, in the game scene.
void AddBossMissions(Object& world);

/// Fill the scenes of the two levels.
void BuildBossYard();
void BuildBossHangar();

}  // namespace sample
