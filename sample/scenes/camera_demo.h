#pragma once

namespace sample {

/// The name that `--scene` takes for it.
inline constexpr char kCameraDemoScene[] = "CameraDemo";

/// Fills the demo of the camera system: a yard with the hero, a zombie and a worm, and the menus that switch every
/// camera mode, effect and input preset.
void BuildCameraDemoScene();

}  // namespace sample
