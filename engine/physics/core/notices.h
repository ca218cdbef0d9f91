#pragma once

#include <span>

#include "engine/physics/core/world.h"

namespace engine::physics {

/// Calls the trigger and contact hooks for a step's touches. The hooks may change anything.
void SendNotices(std::span<const Touch> touches);

}  // namespace engine::physics
