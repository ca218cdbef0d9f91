#pragma once

#include <vector>

#include "engine/input/input.h"

namespace engine {

/// Adds this frame's touch for each bound key that holds an on-screen control down. Only the UI sees these fingers.
void AddKeyFingers(std::vector<Touch>& touches);

}  // namespace engine
