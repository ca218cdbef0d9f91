/*
 * Lets a pointer's click through to Click only while the control is usable; code that calls Click
 * skips that check.
 */
#include "engine/ui/button.h"

namespace engine {

ENGINE_TYPE(Button);

void Button::Describe(Description<Button>& type) {
    type.Extends<Control>().Field("Clicked", &Button::Clicked).Method("Click", &Button::Click);
}

void Button::OnPointerClick(const Pointer&) {
    if (IsUsable()) Click();
}

}  // namespace engine
