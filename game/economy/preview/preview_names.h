// The names by which the preview room meets its content.
#pragma once

#include "engine/animation/animation_name.h"

namespace game::preview_names {

// The dummy's animator
inline constexpr engine::AnimationName kAnimationType = "AnimationType";  ///< an integer parameter: the pose
inline constexpr engine::AnimationName kIdleState = "Idle";

}  // namespace game::preview_names
