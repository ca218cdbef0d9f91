/*
 * Flips an on/off state by clicks while usable. SetOn ignores an unchanged value, and stores the
 * state and updates the mark before it raises the event.
 */
#include "engine/ui/toggle.h"

namespace engine {

ENGINE_TYPE(Toggle);

void Toggle::Describe(Description<Toggle>& type) {
    type.Extends<Control>()
        .Field("On", &Toggle::on_)
        .Field("Mark", &Toggle::Mark)
        .Field("Changed", &Toggle::Changed)
        .Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    ShowState();
    Changed.Raise(on);
}

void Toggle::OnPointerClick(const Pointer&) {
    if (IsUsable()) SetOn(!on_);
}

void Toggle::ShowState() {
    if (Mark) Mark->SetActive(on_);
}

}  // namespace engine
