#pragma once

#include <LinearMath/btVector3.h>

namespace engine::physics {

class BroadPhase;
class Solid;

/// How much of a step's shift a solid can make before it is just inside an obstacle. A fast one goes only that far and
/// keeps its velocity, so that the next step finds a true contact instead of a deep overlap or none.
btScalar FreeShareOf(const Solid& solid, const btVector3& shift, const BroadPhase& scenery);

}  // namespace engine::physics
