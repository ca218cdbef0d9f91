#pragma once

#include "engine/math/quat.h"

namespace engine {

/// How far the playing clips carry their object in one update.
struct RootMotion {
    Vec3 Delta;     ///< world space
    Vec3 Velocity;  ///< world space; zero when no time passed
    Quat Turn;      ///< about the object's own axes

    /// Where the turn leaves an object that has this rotation now.
    Quat RotationFrom(Quat current) const { return current * Turn; }
};

/// Implemented by a component on an animator's object that applies root motion itself. The animator then moves
/// nothing, and calls the component, while it is enabled, in every update.
class RootMotionHandler {
public:
    virtual void OnRootMotion(const RootMotion& motion) = 0;

protected:
    ~RootMotionHandler() = default;
};

}  // namespace engine
