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

// Vehicles
inline constexpr char kFire[] = "Fire";                   ///< the main gun
inline constexpr char kFire2[] = "Fire2";                 ///< the second weapon
inline constexpr char kVerticalHeli[] = "Vertical_Heli";  ///< an axis: climbing and descending
inline constexpr char kTurnLeft[] = "TurnLeft";           ///< a mech's turn on the spot
inline constexpr char kTurnRight[] = "TurnRight";

}  // namespace game::input_names
