// The names by which the game finds the HUD's control panels and the buttons on them.
#pragma once

namespace game::control_names {

// The panels are at "UI/Canvas/Game/Controls/<ControlsType>".
inline constexpr char kUiRoot[] = "UI";
inline constexpr char kCanvas[] = "Canvas";
inline constexpr char kHud[] = "Game";  ///< the Game scene's HUD on the canvas
inline constexpr char kPanels[] = "Controls";

/// The character panel's sub-panel for walking, running and fighting.
inline constexpr char kOnGroundControls[] = "OnGroundControls";

// The doors' buttons, which a panel may hold
inline constexpr char kGetInButton[] = "GetInButton";
inline constexpr char kGetOutButton[] = "GetOutButton";
/// In their place, for a model that turns into vehicles.
inline constexpr char kTransformationButton[] = "Transformation";

}  // namespace game::control_names
