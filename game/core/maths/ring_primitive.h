#pragma once

#include "game/prelude.h"

namespace engine {
struct MeshData;
}

namespace game {

/// A flat elliptical ring for debugging, with radius A along x and radius B along z.
class RingPrimitive {
public:
    static Object& Create(float radiusA, float radiusB, float thickness, int segments, Color color);
    /// Reshapes a ring that Create made.
    static void Generate(Object& ring, float radiusA, float radiusB, float thickness, int segments);
    /// It faces down; Create turns its object over.
    static engine::MeshData GenerateGeometry(float radiusA, float radiusB, float thickness, int segments);
};

}  // namespace game
