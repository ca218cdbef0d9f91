#include "game/camera_input/widgets/touch_pad.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(TouchPad);

void TouchPad::Describe(Description<TouchPad>& type) {
    type.Field("AxesToUse", &TouchPad::AxesToUse)
        .Field("ControlType", &TouchPad::ControlType)
        .Field("Sensitivity", &TouchPad::Sensitivity)
        .Field("HorizontalAxisName", &TouchPad::HorizontalAxisName)
        .Field("VerticalAxisName", &TouchPad::VerticalAxisName);
}

void TouchPad::OnPointerUp(const engine::Pointer&) {
    swipe_.End();
    axes_.SetValue({});
}

// A disabled pad hears of no release, and would otherwise follow the next finger that takes the same id.
void TouchPad::OnDisable() {
    swipe_.End();
    axes_.Remove();
}

void TouchPad::OnFrame() {
    if (swipe_.IsDragging()) axes_.SetValue(swipe_.Advance(ControlType) * Sensitivity);
}

}  // namespace game
