#pragma once

#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace engine {
class Widget;
}  // namespace engine

namespace game {

class MiniMap;

/// The full map's touch surface: a tap sets the GPS point under the finger and opens the mark there; a drag does not
/// set the point.
class TouchPadForUserMark : public Component,
                            public engine::PointerDownHandler,
                            public engine::PointerUpHandler,
                            public engine::DragHandler {
public:
    /// The map's view, whose middle lies under the map camera.
    Ref<engine::Widget> MainRect;
    Ref<MiniMap> miniMap;
    /// The screen size that the canvas is laid out for.
    Vec2 resolutionIdeal{1920, 1080};

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;

    /// Metres in the world from the map camera to the point under the pointer, in x and z.
    Vec3 WorldOffsetOf(Vec2 screenPoint) const;

    static void Describe(Description<TouchPadForUserMark>& type);

private:
    bool isDrag = false;
};

}  // namespace game
