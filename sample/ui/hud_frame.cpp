#include "sample/ui/hud_frame.h"

#include "engine/reflect/enum.h"
#include "engine/scene/scene.h"
#include "game/camera_input/controls/control_names.h"
#include "sample/ui/pages.h"

namespace sample::ui {

namespace names = game::control_names;

namespace {

/// The game finds its control panels by the name of their sheet.
std::string NameOf(HudSheet sheet) {
    return sheet == HudSheet::Controls ? names::kPanels : EnumName(sheet);
}

}  // namespace

Object& GameCanvas() {
    const std::string path = fmt::format("{}/{}", names::kUiRoot, names::kCanvas);
    if (const Ref<Object> known = TryFindObject(path)) return *known;  // made on first use
    Object& canvas = AddUiRoot();
    Object& hud = AddWidget(canvas, names::kHud);
    for (const HudSheet sheet : EnumValues<HudSheet>()) AddWidget(hud, NameOf(sheet));
    return canvas;
}

Object& Sheet(HudSheet sheet) {
    return *GameCanvas().FindChild(fmt::format("{}/{}", names::kHud, NameOf(sheet)));
}

}  // namespace sample::ui
