#include "game/tools/demo/touch_layer_switch.h"

#include "engine/reflect/description.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/touch/mobile_controls.h"

namespace game {

ENGINE_TYPE(TouchLayerSwitch);

void TouchLayerSwitch::Describe(Description<TouchLayerSwitch>& type) {
    type.Field("TouchLayer", &TouchLayerSwitch::TouchLayer).Method("SetTouch", &TouchLayerSwitch::SetTouch);
}

void TouchLayerSwitch::SetTouch(bool on) {
    // The layer registers itself as it first comes on, so it must be live before the presets ask for it.
    if (TouchLayer) TouchLayer->Host().SetActive(on);
    if (const auto input = InputManager::Current()) input->MobileInput = on && TouchLayer;
}

}  // namespace game
