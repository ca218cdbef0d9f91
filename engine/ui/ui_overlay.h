#pragma once

#include <functional>

namespace engine {

class Overlay;

/// Makes the canvases, and over them the immediate-mode layer, the source of the renderer's overlay.
void ShowUiOverlay();

/// Names who draws last, over both.
void DrawOverUi(std::function<void(Overlay&)> draw);

}  // namespace engine
