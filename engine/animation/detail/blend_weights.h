// How much each clip of a blend counts at given parameter values. The weights add up to 1.
#pragma once

#include <span>

#include "engine/math/vector.h"

namespace engine {

/// The points ascend in x. The two around `at` share the weight.
void WeighAlongLine(std::span<const Vec2> points, float at, std::span<float> weights);

/// The points may lie anywhere. Each one's weight falls off toward every other, and is 0 from there on.
void WeighInPlane(std::span<const Vec2> points, Vec2 at, std::span<float> weights);

}  // namespace engine
