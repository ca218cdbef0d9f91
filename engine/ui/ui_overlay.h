#pragma once

namespace engine {

/// Makes the canvases, and over them the immediate-mode layer, the source of the renderer's overlay.
void ShowUiOverlay();

}  // namespace engine
