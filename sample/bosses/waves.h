// The wave arena on the airfield: the waves' manager, its cut-scenes, the arena's barriers and the raiders.
#pragma once

#include "sample/city/places.h"
#include "sample/prelude.h"

namespace sample {

namespace waves {

/// The middle of the arena, on the runway north of its south end.
inline constexpr engine::Vec3 kArena = places::kRunway.Position + engine::Vec3{0, 0, 90};
/// Where the wave's quest starts, on the grass west of the runway, clear of the parked planes.
inline constexpr engine::Vec3 kQuestStart = places::kRunway.Position + engine::Vec3{-24, 0, 30};
inline constexpr int kTides = 2;
inline constexpr int kRaidersPerTide = 3;

}  // namespace waves

/// The manager, the offer, the two cut-scenes and the arena with its wave.
void AddWaveArena(Object& world);

}  // namespace sample
