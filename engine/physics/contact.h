#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// A place where two colliders touch. The normal points at the receiver.
struct ContactPoint {
    Vec3 Position;
    Vec3 Normal;
};

/// What a contact hook is told, as its own object sees it.
struct Contact {
    Ref<Collider> Other;
    Ref<Body> OtherBody;               ///< empty when the other collider is fixed
    std::vector<ContactPoint> Points;  ///< the hardest pressed first; empty only on exit
    Vec3 RelativeVelocity;             ///< the other's minus its own, before the contact slowed them
    Vec3 RelativeAngularVelocity;      ///< likewise
    Vec3 Impulse;                      ///< N·s that the receiver took along the normals in this step

    /// Positive when the two were approaching.
    float ImpactSpeed() const { return Points.empty() ? 0 : Dot(RelativeVelocity, Points.front().Normal); }
};

}  // namespace engine
