#pragma once

#include "engine/math/color.h"
#include "engine/math/quat.h"

namespace engine {

class DrawList;

/// Outlines for developers. Each shows in the next frame drawn, or for that many game seconds.
class DebugDraw {
public:
    static void Line(Vec3 from, Vec3 to, Color color, float seconds = 0);
    static void Box(Vec3 centre, Vec3 size, Quat rotation, Color color, float seconds = 0);
    static void Sphere(Vec3 centre, float radius, Color color, float seconds = 0);

    static void Submit(DrawList& list);
};

}  // namespace engine
