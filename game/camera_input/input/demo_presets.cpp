/*
 * Turns named axes, buttons and touch gestures into slot values for four control schemes, built
 * from shared steps. The manager makes the slots invalid before a running preset updates, so a
 * step that writes nothing leaves no value behind. A later write in the same update replaces an
 * earlier one, so the order of the steps decides which control wins. The filters and the pan and
 * click timers carry over between frames.
 */
#include "game/camera_input/input/demo_presets.h"

#include "engine/input/input.h"
#include "engine/reflect/description.h"
#include "game/camera_input/controls/input_names.h"
#include "game/camera_input/input/input_wrapper.h"
#include "game/core/tools/cursor_locking.h"

namespace game {

using engine::Input;
using engine::Key;

namespace {

constexpr float kTriggerThreshold = 0.5f;
constexpr float kKeyZoom = 0.1f;
constexpr float kPanDelaySeconds = 0.01f;

Vec2 Axes(std::string_view x, std::string_view y) {
    return {InputWrapper::GetAxis(x), InputWrapper::GetAxis(y)};
}
Vec2 RightStick() {
    return Axes(input_names::kHorizontalR, input_names::kVerticalR);
}
Vec2 Mouse() {
    return Axes("Mouse X", "Mouse Y");
}

// The comparison is strict, so an axis at exactly 0.5 does not count by itself, while a held
// button counts whatever the axis reads.
bool IsPulled(std::string_view trigger) {
    return InputWrapper::GetAxis(trigger) > kTriggerThreshold || InputWrapper::GetButton(trigger);
}

}  // namespace

ENGINE_TYPE(FPSInput);
ENGINE_TYPE(OrbitInput);
ENGINE_TYPE(RPGInput);
ENGINE_TYPE(RTSInput);

// Zero writes nothing, which keeps an earlier write of the same update. The result tells of the
// reading and not of the write: it is true even when the slot is switched off.
bool DemoInput::SetIfAny(InputType type, float value) {
    if (value != 0) SetInput(type, value);
    return value != 0;
}

bool DemoInput::SetIfAny(InputType type, Vec2 value) {
    const bool any = value.LengthSquared() > 0;
    if (any) SetInput(type, value);
    return any;
}

void DemoInput::SetFromButton(InputType type, std::string_view button) {
    SetInput(type, InputWrapper::GetButton(button));
}

void DemoInput::SetWaypointUnderMouse() {
    if (const auto point = FindWaypointPosition(Input::MousePosition())) SetInput(InputType::WaypointPos, *point);
}

void DemoInput::ZoomByWheelOrKeys() {
    if (SetIfAny(InputType::Zoom, InputWrapper::GetAxis("Mouse ScrollWheel"))) return;
    // Reached only when the wheel is still. On the keyboard ZoomIn alone gives 0.1 * (1 - 0) =
    // 0.1, and both keys together cancel to 0 and write nothing.
    SetIfAny(InputType::Zoom, kKeyZoom * (InputWrapper::GetAxis("ZoomIn") - InputWrapper::GetAxis("ZoomOut")));
}

void DemoInput::RotateByMouse(MousePanRotDirection direction) {
    if (!InputWrapper::GetButton("RotatePan")) return;
    const auto way = static_cast<float>(direction);
    // The enum's size picks the mouse axis and its sign the direction: Vertical_D is -2, so
    // Rotate.x becomes minus the mouse's y.
    SetInput(InputType::Rotate, Vec2{engine::Sign(way) * (std::abs(way) == 1 ? Mouse().x : Mouse().y), 0});
}

void DemoInput::RotateByStickOrKeys() {
    if (SetIfAny(InputType::Rotate, RightStick())) return;
    const int turn = InputWrapper::GetButton("RotateLeft") - InputWrapper::GetButton("RotateRight");
    SetIfAny(InputType::Rotate, Vec2{static_cast<float>(turn), 0});
}

bool DemoInput::RotateByGesture() {
    return SetIfAny(InputType::Rotate, Vec2{InputWrapper::GetRotation(gesture_names::kRotate), 0});
}

// Must run with the stick at rest too, since the filter needs the zero samples to bring Move back
// to 0.
void DemoInput::MoveByStick() {
    SetMove(Axes(input_names::kHorizontal, input_names::kVertical));
}

void DemoInput::PanByMouse() {
    // A new drag must not start by catching up from where the last one ended.
    if (InputWrapper::GetButtonDown("Pan")) mouseFilter_.Reset(Input::MousePosition());
    // Reset leaves the value of a Vec2 filter as it was, so a sample has to follow before
    // GetValue. It is added even with FilterInput off, which keeps the history current.
    mouseFilter_.AddSample(Input::MousePosition());
    SetInput(InputType::Pan, InputManager::Instance()->FilterInput ? mouseFilter_.GetValue() : Input::MousePosition());
}

void FPSInput::Describe(Description<FPSInput>& type) {
    type.Field("AlwaysAim", &FPSInput::AlwaysAim);
}

void FPSInput::UpdateInput() {
    if (!SetIfAny(InputType::Rotate, RightStick()))
        SetInput(InputType::Rotate, CursorLocking::IsLocked() ? Mouse() : Vec2{});
    MoveByStick();
    SetInput(InputType::Aim, AlwaysAim || IsPulled("Aim"));
    SetInput(InputType::Fire, IsPulled("Fire"));
    SetInput(InputType::Crouch, Input::IsHeld(Key::C) || InputWrapper::GetButton(input_names::kCrouch));
    SetFromButton(InputType::Walk, "Walk");
    SetFromButton(InputType::Jump, input_names::kJump);
    SetFromButton(InputType::Sprint, input_names::kSprint);
}

void OrbitInput::UpdateInput() {
    if (InputWrapper::Mobile()) {
        UpdateFromTouches();
    } else {
        UpdateFromDesktop();
    }
}

void OrbitInput::UpdateFromTouches() {
    // A pan shuts out zoom and rotation for this frame, while those two may happen together.
    if (SetIfAny(InputType::Pan, InputWrapper::GetPan(gesture_names::kPan))) return;
    SetIfAny(InputType::Zoom, InputWrapper::GetZoom(gesture_names::kZoom));
    if (!RotateByGesture()) SetIfAny(InputType::Rotate, RightStick());
}

void OrbitInput::UpdateFromDesktop() {
    if (InputWrapper::GetButton("Pan")) PanByMouse();
    SetIfAny(InputType::Zoom, InputWrapper::GetAxis("Mouse ScrollWheel"));
    SetIfAny(InputType::Rotate, RightStick());
    // Comes after the stick and writes even a zero movement, so holding the right button overrides
    // the stick.
    if (Input::IsHeld(Key::MouseRight)) SetInput(InputType::Rotate, Mouse());
    MoveByStick();

    sinceMiddleClick_ += Time::Delta();
    // The exchange runs only on a press and restarts the count there. For clicks 0.2 s apart the
    // second finds 0.2 < 0.25 and counts; the very first finds infinity and does not.
    const bool doubleClick =
        Input::WasPressed(Key::MouseMiddle) && std::exchange(sinceMiddleClick_, 0) < InputManager::DoubleClickTimeout;
    SetInput(InputType::Reset, doubleClick || Input::IsHeld(Key::R));
}

void RPGInput::Describe(Description<RPGInput>& type) {
    type.Field("MouseRotateDirection", &RPGInput::MouseRotateDirection).Field("MoveOption", &RPGInput::MoveOption);
}

void RPGInput::UpdateInput() {
    ZoomByWheelOrKeys();
    RotateByMouse(MouseRotateDirection);
    if (InputWrapper::Mobile()) {
        SetIfAny(InputType::Zoom, InputWrapper::GetZoom(gesture_names::kZoom));
        RotateByGesture();
    } else {
        RotateByStickOrKeys();
    }
    SetInput(InputType::Reset, Input::IsHeld(Key::R));
    SetFromButton(InputType::Jump, input_names::kJump);

    if (MoveOption == MoveMethod::Stick) {
        MoveByStick();
    } else if (InputWrapper::GetButton("Waypoint")) {
        // Runs in each frame the button is held, so the point follows the pointer; the RTS preset
        // picks only on release.
        SetWaypointUnderMouse();
    }
}

void RTSInput::Describe(Description<RTSInput>& type) {
    type.Field("MouseRotateDirection", &RTSInput::MouseRotateDirection);
}

void RTSInput::UpdateInput() {
    ZoomByWheelOrKeys();
    RotateByMouse(MouseRotateDirection);
    if (!InputWrapper::Mobile()) {
        // Letting go puts the held time back to 0, so a new press must again outlast
        // kPanDelaySeconds before it pans.
        panSeconds_ = InputWrapper::GetButton("Pan") ? panSeconds_ + Time::Delta() : 0;
        if (panSeconds_ > kPanDelaySeconds) PanByMouse();
        RotateByStickOrKeys();
    } else if (!SetIfAny(InputType::Pan, InputWrapper::GetPan(gesture_names::kPan))) {
        SetIfAny(InputType::Zoom, InputWrapper::GetZoom(gesture_names::kZoom));
        RotateByGesture();
    }
    MoveByStick();
    SetInput(InputType::Reset, Input::IsHeld(Key::R));
    SetFromButton(InputType::Jump, input_names::kJump);
    if (InputWrapper::GetButtonUp("Waypoint")) SetWaypointUnderMouse();
}

}  // namespace game
