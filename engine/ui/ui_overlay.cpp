/*
 * Hands the renderer one callback that draws the canvases, then the Gui, then an optional last
 * layer. The callback looks up that layer at each draw, so a replacement shows without registering
 * again.
 */
#include "engine/ui/ui_overlay.h"

#include "engine/base/run_state.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gui.h"

namespace engine {

namespace {

RunState<std::function<void(Overlay&)>> topLayer;

}  // namespace

void DrawOverUi(std::function<void(Overlay&)> draw) {
    *topLayer = std::move(draw);
    ShowUiOverlay();
}

void ShowUiOverlay() {
    Graphics::SetOverlaySource([](Overlay& overlay) {
        Canvas::DrawAll(overlay);
        Gui::Draw(overlay);
        if (*topLayer) (*topLayer)(overlay);
    });
}

}  // namespace engine
