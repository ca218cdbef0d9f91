#include "sample/ui/hud_frame.h"

#include "engine/reflect/enum.h"
#include "engine/scene/scene.h"
#include "sample/ui/pages.h"

namespace sample::ui {

Object& GameCanvas() {
    if (const Ref<Object> known = TryFindObject("UI/Canvas")) return *known;  // made on first use
    Object& canvas = AddUiRoot();
    Object& hud = AddWidget(canvas, "Game");
    for (const HudSheet sheet : EnumValues<HudSheet>()) AddWidget(hud, EnumName(sheet));
    return canvas;
}

Object& Sheet(HudSheet sheet) {
    return *GameCanvas().FindChild("Game/" + EnumName(sheet));
}

}  // namespace sample::ui
