#pragma once

#include <span>

#include "game/prelude.h"

namespace game {

/// Draws a GPS route on the object of the route's line.
class IGPSRenderer {
public:
    /// Is given a route of one point or more, each time that it was found anew.
    virtual void SetPositions(std::span<const Vec3> positions) = 0;

protected:
    ~IGPSRenderer() = default;
};

}  // namespace game
