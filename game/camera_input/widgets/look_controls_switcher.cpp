/*
 * Swaps the look pad for the aim pad while a finger holds the button, and keeps a list of named
 * buttons down for that time. A press and its release mirror each other, and a flag pairs them.
 */
#include "game/camera_input/widgets/look_controls_switcher.h"

#include "engine/reflect/description.h"
#include "game/camera_input/widgets/button_handler.h"
#include "game/camera_input/widgets/joy_pad.h"
#include "game/camera_input/widgets/touch_pad.h"

namespace game {

ENGINE_TYPE(LookControlsSwitcher);

void LookControlsSwitcher::Describe(Description<LookControlsSwitcher>& type) {
    type.Field("TouchPad", &LookControlsSwitcher::TouchPad).Field("InputButtons", &LookControlsSwitcher::InputButtons);
}

void LookControlsSwitcher::OnCreate() {
    if (!TouchPad && Host().Parent()) TouchPad = Host().Parent()->FindInChildren<game::TouchPad>();
    joyPad_ = Host().Find<JoyPad>();
    buttonHandler_ = Host().Find<ButtonHandler>();
    Require(TouchPad != nullptr, "Can't find `TouchPad`");
    Require(joyPad_ != nullptr, "Can't find `JoyPad`");
    Require(buttonHandler_ != nullptr, "Can't find `ButtonHandler`");
}

void LookControlsSwitcher::Require(bool found, std::string_view complaint) {
    if (found) return;
    Log::Error("{}", complaint);
    // Without one of its parts the component switches itself off, as the handlers below use them
    // unchecked.
    SetEnabled(false);
}

void LookControlsSwitcher::OnEnable() {
    if (joyPad_) joyPad_->ResetJoypadPosition();
}

void LookControlsSwitcher::OnStart() {
    joyPad_->TakeRestAsOrigin();
}

void LookControlsSwitcher::OnPointerDown(const engine::Pointer& pointer) {
    held_ = true;
    // Both pads use the same axis names by default, so the look pad gives up its axes before the
    // aim pad creates its own.
    TouchPad->SetEnabled(false);
    joyPad_->SetEnabled(true);
    joyPad_->OnPointerDown(pointer);
    for (const std::string& button : InputButtons) buttonHandler_->SetDownState(button);
}

void LookControlsSwitcher::Release() {
    // Pointer up, disabling and a pause all lead here, and only the first after a press may raise
    // the buttons.
    if (!std::exchange(held_, false)) return;
    joyPad_->SetEnabled(false);
    joyPad_->ResetJoyPad();
    if (TouchPad) TouchPad->SetEnabled(true);
    for (const std::string& button : InputButtons) buttonHandler_->SetUpState(button);
}

}  // namespace game
