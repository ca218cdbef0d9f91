// The names of the axes and buttons that the on-screen controls and the bound keys write, and the game reads.
#pragma once

namespace game::input_names {

// Axes
inline constexpr char kHorizontal[] = "Horizontal";     ///< moving and steering
inline constexpr char kVertical[] = "Vertical";         ///< moving, throttle and brake
inline constexpr char kHorizontalR[] = "Horizontal_R";  ///< looking
inline constexpr char kVerticalR[] = "Vertical_R";

// Buttons
inline constexpr char kJump[] = "Jump";
inline constexpr char kSprint[] = "Sprint";
inline constexpr char kCrouch[] = "Crouch";
inline constexpr char kShootRope[] = "ShootRope";
inline constexpr char kFly[] = "Fly";
inline constexpr char kSuperKick[] = "SuperKick";
inline constexpr char kAction[] = "Action";  ///< a robot's change into a car and back

}  // namespace game::input_names
