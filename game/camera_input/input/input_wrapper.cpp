/*
 * Sends each reading to the touch layer or to the keys and mouse, and keeps no state of its own.
 * MobileInput is looked up anew in each call, so a change to it shows in the very next reading.
 */
#include "game/camera_input/input/input_wrapper.h"

#include "engine/input/input.h"
#include "game/camera_input/input/desktop_input.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/touch/mobile_controls.h"

namespace game {

using engine::Input;

bool InputWrapper::Mobile() {
    return InputManager::Instance()->MobileInput;
}

float InputWrapper::GetAxis(std::string_view name) {
    return Mobile() ? MobileControls::Instance()->GetAxis(name) : DesktopInput::GetAxis(name);
}

bool InputWrapper::GetButton(std::string_view name) {
    // Without the touch layer a button name is first turned into a key, which is None for an
    // unknown name.
    return Mobile() ? MobileControls::Instance()->GetButton(name) : Input::IsHeld(DesktopInput::ButtonKey(name));
}

bool InputWrapper::GetButtonDown(std::string_view name) {
    return Mobile() ? MobileControls::Instance()->GetButtonDown(name)
                    : Input::WasPressed(DesktopInput::ButtonKey(name));
}

bool InputWrapper::GetButtonUp(std::string_view name) {
    return Mobile() ? MobileControls::Instance()->GetButtonUp(name) : Input::WasReleased(DesktopInput::ButtonKey(name));
}

float InputWrapper::GetZoom(std::string_view name) {
    // DemoInput::SetIfAny takes 0 as no input, so this leaves a value from the wheel in place.
    return Mobile() ? MobileControls::Instance()->GetZoom(name) : 0;
}

float InputWrapper::GetRotation(std::string_view name) {
    return Mobile() ? MobileControls::Instance()->GetRotation(name) : 0;
}

Vec2 InputWrapper::GetPan(std::string_view name) {
    return Mobile() ? MobileControls::Instance()->GetPan(name) : Vec2{};
}

}  // namespace game
