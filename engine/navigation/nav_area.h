#pragma once

#include <cstdint>

namespace engine {

/// What a part of the navigation mesh is. Paths cross ground and water alike; blocked surfaces are left out.
enum class NavArea : std::uint8_t { Blocked, Ground, Water };

}  // namespace engine
