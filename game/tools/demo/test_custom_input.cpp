/*
 * Turns mouse input into calls on the custom preset, once a frame and only while InputManager has
 * that preset selected. The manager's input array is reset before the new calls go out.
 */
#include "game/tools/demo/test_custom_input.h"

#include "engine/input/input.h"
#include "engine/reflect/description.h"
#include "game/camera_input/input/custom_input.h"
#include "game/camera_input/input/input_manager.h"

namespace game {

ENGINE_TYPE(TestCustomInput);

void TestCustomInput::Describe(Description<TestCustomInput>& type) {
    type.Field("CustomPreset", &TestCustomInput::CustomPreset);
}

void TestCustomInput::OnFrame() {
    const auto manager = InputManager::Instance();
    if (manager->InputPreset != InputPreset::Custom) return;
    manager->ResetInputArray();
    using engine::Input;
    using engine::Key;
    if (const float wheel = Input::WheelDelta(); wheel != 0) CustomPreset->OnZoom(wheel);
    // Release is tested first, so the frame that ends a drag sets a waypoint and does not pan.
    if (Input::WasReleased(Key::MouseLeft)) {
        CustomPreset->OnWaypoint();
    } else if (Input::IsHeld(Key::MouseLeft)) {
        CustomPreset->OnPan(Input::MousePosition());
    }
}

}  // namespace game
