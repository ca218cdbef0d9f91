/*
 * Makes single on-screen controls and wires them to virtual axes, virtual buttons or a vehicle's
 * manager. The wheel, the stick and the look pad sit on unseen zones that take the pointers,
 * larger than the pictures they hold; the other controls are discs that are pressed themselves.
 * Each function adds its objects to the given panel, links the game's components to their
 * pictures, and returns the control so that the caller can bind keys to it or hand it on.
 */
#include "sample/controls/control_kit.h"

#include "game/camera_input/controls/input_names.h"
#include "game/camera_input/widgets/button_handler.h"
#include "game/camera_input/widgets/control_buttons.h"
#include "game/camera_input/widgets/joy_pad.h"
#include "game/camera_input/widgets/joystick.h"
#include "game/camera_input/widgets/look_controls_switcher.h"
#include "game/camera_input/widgets/touch_pad.h"
#include "game/camera_input/widgets/wheel.h"
#include "sample/controls/keys.h"
#include "sample/ui/shape.h"

namespace sample {
namespace {

constexpr auto& kLookX = game::input_names::kHorizontalR;
constexpr auto& kLookY = game::input_names::kVerticalR;

constexpr Vec2 kStickZone{620, 560};
/// A wheel's picture takes this share of its zone.
constexpr float kWheelShare = 0.75f;
/// Degrees that a wheel turns to either side, as far as steering goes.
constexpr float kWheelLock = 270;
constexpr int kWheelPixels = 128;
constexpr Vec2 kStickCentre{270, 250};
/// Fast enough to reach the end of an axis in one frame.
constexpr float kInstantResponse = 10000;

/// An unseen rectangle that takes pointers.
Object& AddTouchZone(Object& panel, std::string name, const ui::Area& area) {
    // The image has no picture and a clear colour, yet it is needed: it gives the pointers
    // something to hit.
    Image& zone = ui::AddImage(panel, std::move(name), area, nullptr, Color::Clear());
    zone.StopsPointers = true;
    return zone.Host();
}

Object& AddPressableDisc(Object& panel, std::string name, const ui::Area& area, Icon icon) {
    Object& disc = ui::AddHudDisc(panel, std::move(name), area, icon);
    // The button's face is the icon and not the disc, so this relies on AddHudDisc having made a
    // child named Icon.
    disc.Add<Button>().Face = disc.FindChild("Icon")->Get<Graphic>();
    return disc;
}

Object& AddRing(Object& parent, std::string name, const ui::Area& area, float opacity) {
    return ui::AddImage(parent, std::move(name), area, ui::SpriteOf(ui::Plate::Ring), ui::kText.WithAlpha(opacity))
        .Host();
}

/// A rim, a hub and three spokes, the lowest straight down so that a turn shows. A painting is 100 units square.
Sprite& WheelSprite() {
    return ui::PaintedSprite("SteeringWheel", kWheelPixels, kWheelPixels, [](Painter& painter) {
        painter.Fill(
            Shape::Ring({50, 50}, 42, 9) | Shape::Disc({50, 50}, 11) | Shape::Box({46, 10}, {54, 50}).Around(3),
            ui::kText);
    });
}

}  // namespace

Wheel& AddSteeringWheel(Object& panel, const ui::Area& area) {
    Object& zone = AddTouchZone(panel, "SteeringWheel", area);
    // Takes the size from ExtraSize, so the area needs a fixed size, as UnderLeftThumb gives it. A
    // zone of 400 gets a rim of 300, which leaves 50 on each side where a finger still counts.
    const Vec2 side = area.ExtraSize * kWheelShare;
    Object& rim =
        ui::AddImage(zone, "Rim", ui::Centred(ui::kCentre, {}, side), WheelSprite(), ui::kText.WithAlpha(0.7f)).Host();
    AddKeyBadge(zone, "A D");
    Wheel& wheel = zone.Add<Wheel>();
    wheel.WheelImage = rim;
    wheel.MaxMinRotationAngle = kWheelLock;
    wheel.WheelMoveSmoothness = 6;
    return wheel;
}

TouchPad& AddLookPad(Object& panel) {
    TouchPad& pad = AddTouchZone(panel, "LookPad", ui::Filling()).Add<TouchPad>();
    pad.HorizontalAxisName = kLookX;
    pad.VerticalAxisName = kLookY;
    return pad;
}

Joystick& AddMoveStick(Object& panel) {
    // Placed half its size from the corner, at (310, 280), the zone fills the corner, so a finger
    // may land well beside the base, which is 280 across.
    Object& zone = AddTouchZone(panel, "MoveStick", ui::Centred(ui::kBottomLeft, kStickZone / 2, kStickZone));
    Object& base = ui::AddImage(zone, "Base", UnderLeftThumb(kStickCentre, 280), ui::SpriteOf(ui::Plate::Disc),
                                ui::kGlass.WithAlpha(0.3f))
                       .Host();
    AddRing(base, "Rim", ui::Filling(), 0.45f);
    AddKeyBadge(base, "W A S D");

    Joystick& stick = zone.Add<Joystick>();
    stick.Base = base;
    // The thumb is a sibling of the base and not its child, so it can move while the base and its
    // rim stay. Added later, it lies on top.
    stick.Thumb = ui::AddImage(zone, "Thumb", UnderLeftThumb(kStickCentre, 120), ui::SpriteOf(ui::Plate::Disc),
                               ui::kText.WithAlpha(0.7f))
                      .Host();
    return stick;
}

JoyPad& AddAttackButton(Object& panel, TouchPad& lookPad, const ui::Area& area) {
    Object& button = AddPressableDisc(panel, "Attack", area, Icon::Crosshair);
    button.Add<ButtonHandler>();
    button.Add<LookControlsSwitcher>().TouchPad = lookPad;

    JoyPad& pad = button.Add<JoyPad>();
    pad.SetEnabled(false);
    // The same axes as the look pad's, so a drag that starts on this button turns the view as one
    // on the open screen does.
    pad.HorizontalAxisName = kLookX;
    pad.VerticalAxisName = kLookY;
    pad.PadControlStyle = ControlStyle::Look;
    pad.JoySensitivity = 0.005f;
    pad.JoySensitivityLimit = 0.6f;

    // At rest both rings lie on the button's own rim.
    Object& corner = ui::AddWidget(panel, "AimPad", ui::Pinned(ui::kBottomRight, {}, {}));
    // The rings hang on an empty widget in the bottom right corner and not on the button, so that
    // they can leave it. As that widget has no size, the button's own area puts them right over
    // the button, provided that it is measured from the bottom right.
    pad.Base = AddRing(corner, "Base", area, 0.2f);
    pad.Thumb = AddRing(corner, "Thumb", area, 0.4f);
    return pad;
}

Object& AddHoldButton(Object& panel, std::string name, const std::string& button, const ui::Area& area, Icon icon) {
    Object& disc = AddPressableDisc(panel, std::move(name), area, icon);
    auto& handler = disc.Add<ButtonHandler>();
    // Press and release pass the same virtual button; without the second link it would stay down.
    disc.Add<ButtonOnDown>().OnDownEvents.Connect(handler, &ButtonHandler::SetDownState, button);
    disc.Add<ButtonOnUp>().OnUpEvents.Connect(handler, &ButtonHandler::SetUpState, button);
    return disc;
}

Object& AddAxisButton(Object& panel, std::string name, const std::string& axis, float value, const ui::Area& area,
                      Icon icon) {
    Object& disc = AddPressableDisc(panel, std::move(name), area, icon);
    auto& button = disc.Add<AxisTouchButton>();
    button.axisName = axis;
    button.axisValue = value;
    button.responseSpeed = kInstantResponse;
    return disc;
}

Object& AddPedal(Object& panel, std::string name, ControlButtonManager& pedals, float value, const ui::Area& area,
                 Icon icon) {
    Object& disc = AddPressableDisc(panel, std::move(name), area, icon);
    // The value is sent on the press and 0 on the release, with nothing in between, so the manager
    // has to hold it meanwhile.
    disc.Add<ButtonOnDown>().OnDownEvents.Connect(pedals, &ControlButtonManager::SetAxis, value);
    disc.Add<ButtonOnUp>().OnUpEvents.Connect(pedals, &ControlButtonManager::SetAxis, 0.0f);
    return disc;
}

Button& AddDoorButton(Object& panel, std::string name, Icon icon) {
    // Reaches from 520 to 660 above the screen's bottom edge, so it starts just where the kick
    // button of the character's panel ends, at 460 + 60.
    Object& disc = ui::AddHudDisc(panel, std::move(name), UnderRightThumb({-130, 590}, 140), icon);
    BindKey(Key::E, disc, "E");
    disc.SetActive(false);
    return ui::MakeButton(disc);
}

}  // namespace sample
