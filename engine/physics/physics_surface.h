#pragma once

#include "engine/scene/asset.h"

namespace engine {

/// How a collider slides and bounces. Two frictions meet in their geometric mean, so zero wins; the higher bounce wins.
class PhysicsSurface : public Asset {
public:
    static constexpr float kPlainFriction = 0.6f;

    float Friction = kPlainFriction;
    float Bounce = 0;  ///< the share of the impact speed that comes back

    static void Describe(Description<PhysicsSurface>& type);
};

}  // namespace engine
