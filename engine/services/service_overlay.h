#pragma once

namespace engine {

/// From now on draws the ad placeholders and the toast over the game's own UI.
void ShowServiceOverlay();

}  // namespace engine
