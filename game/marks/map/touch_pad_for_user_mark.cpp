/*
 * Turns a touch on the full map into a world offset from the map camera and hands it to the map.
 * Lifting the finger opens the mark there in either case, but sets the GPS point only if no drag
 * came since the press.
 */
#include "game/marks/map/touch_pad_for_user_mark.h"

#include "engine/reflect/description.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/widget.h"
#include "game/marks/map/mini_map.h"

namespace game {

ENGINE_TYPE(TouchPadForUserMark);

void TouchPadForUserMark::Describe(Description<TouchPadForUserMark>& type) {
    type.Field("MainRect", &TouchPadForUserMark::MainRect)
        .Field("miniMap", &TouchPadForUserMark::miniMap)
        .Field("resolutionIdeal", &TouchPadForUserMark::resolutionIdeal);
}

void TouchPadForUserMark::OnPointerDown(const engine::Pointer&) {
    isDrag = false;
}

void TouchPadForUserMark::OnDrag(const engine::Pointer&) {
    isDrag = true;
}

void TouchPadForUserMark::OnPointerUp(const engine::Pointer& pointer) {
    const Vec3 offset = WorldOffsetOf(pointer.Position);
    if (!isDrag) miniMap->LocateUserMark(offset);
    isDrag = false;
    miniMap->MarkOnClick(offset);
}

Vec3 TouchPadForUserMark::WorldOffsetOf(Vec2 screenPoint) const {
    const Vec2 middle = MainRect->Host().Position().XY();
    const Vec2 size = MainRect->Size();
    // The orthographic size is half the view's extent, hence the doubling. With a size of 550 and
    // a view 1000 units wide, 100 pixels right of the middle is 110 metres on a 1920-wide screen,
    // but 55 on a 3840-wide one.
    const float span = 2 * miniMap->MiniMapCamera->OrthographicSize;
    const Vec2 screenScale{engine::Screen::Size().x / resolutionIdeal.x, engine::Screen::Size().y / resolutionIdeal.y};
    return {(screenPoint.x - middle.x) * span / size.x / screenScale.x, 0,
            (screenPoint.y - middle.y) * span / size.y / screenScale.y};
}

}  // namespace game
