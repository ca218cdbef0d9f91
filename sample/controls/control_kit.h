// The pieces from which the control panels are put together.
#pragma once

#include "sample/ui/widgets.h"

namespace game {
class ControlButtonManager;
class JoyPad;
class Joystick;
class TouchPad;
class Wheel;
}  // namespace game

namespace sample {

/// A round control's place, from the screen's bottom left or bottom right corner.
constexpr ui::Area UnderLeftThumb(Vec2 centre, float size) {
    return ui::Centred(ui::kBottomLeft, centre, {size, size});
}
constexpr ui::Area UnderRightThumb(Vec2 centre, float size) {
    return ui::Centred(ui::kBottomRight, centre, {size, size});
}

/// Covers the panel, so it comes before the panel's other controls.
TouchPad& AddLookPad(Object& panel);
Joystick& AddMoveStick(Object& panel);
/// Aims and fires while it is held, and turns the camera when dragged.
JoyPad& AddAttackButton(Object& panel, TouchPad& lookPad, const ui::Area& area);

/// Holds a virtual button down.
Object& AddHoldButton(Object& panel, std::string name, const std::string& button, const ui::Area& area, Icon icon);
/// A steering wheel, whose rim comes to the finger and which steers as it is turned.
game::Wheel& AddSteeringWheel(Object& panel, const ui::Area& area);
/// Holds a virtual axis at a value.
Object& AddAxisButton(Object& panel, std::string name, const std::string& axis, float value, const ui::Area& area,
                      Icon icon);
/// Holds the manager's axis at a value, and lets it go back to rest.
Object& AddPedal(Object& panel, std::string name, game::ControlButtonManager& pedals, float value, const ui::Area& area,
                 Icon icon);
/// Gets in or out, on E; hidden until a vehicle is at hand. On the panel of the controls that it belongs with, so
/// that it goes when they do.
Button& AddDoorButton(Object& panel, std::string name, Icon icon);

}  // namespace sample
