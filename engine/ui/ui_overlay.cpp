#include "engine/ui/ui_overlay.h"

#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gui.h"

namespace engine {

void ShowUiOverlay() {
    Graphics::SetOverlaySource([](Overlay& overlay) {
        Canvas::DrawAll(overlay);
        Gui::Draw(overlay);
    });
}

}  // namespace engine
