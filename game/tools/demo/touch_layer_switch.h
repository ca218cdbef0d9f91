#pragma once

#include "game/prelude.h"

namespace game {

class MobileControls;

/// Hands the demo presets from the keys and the mouse to the camera's touch layer and back, as the demo's toggle
/// says. On a desktop the mouse is the first finger.
class TouchLayerSwitch : public Component {
public:
    /// Switched off until the toggle turns it on.
    Ref<MobileControls> TouchLayer;

    void SetTouch(bool on);

    static void Describe(Description<TouchLayerSwitch>& type);
};

}  // namespace game
