// The tags by which game code tells objects apart.
#pragma once

#include <string_view>

namespace game::tags {

inline constexpr std::string_view kPlayer = "Player";  ///< the hero's object, in whichever model

}  // namespace game::tags
