#pragma once

namespace sample {

/// The scenery behind the menus, with its camera: a roof above the skyline at sunset.
void AddMenuBackdrop();

/// Stands the hero on that roof, against the sun.
void AddPosingHero();

}  // namespace sample
