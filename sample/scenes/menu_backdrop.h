#pragma once

namespace sample {

/// The scenery behind the menus, with its camera: the hero on a roof, above the skyline at sunset.
void AddMenuBackdrop();

}  // namespace sample
