#pragma once

#include "sample/prelude.h"

namespace sample {

/// Metres that a planned way for a car keeps from walls, trees and posts.
inline constexpr float kCarClearance = 2.8f;

/// Makes the root object "City": daylight, streets, blocks, waterfront and outskirts. It needs nothing else.
Object& BuildCity();

/// Adds the sector grid and the stash. The camera comes before them, and whatever asks for sectors after.
void AddSectors(Object& managers);

/// Once everything stands in the scene: lists what the stash switches, and bakes the navigation mesh.
void FinishCity(Object& city);

}  // namespace sample
