#pragma once

#include <string_view>

#include "game/prelude.h"

namespace game {

/// What the demo presets read: the touch layer on a mobile device, keys and mouse otherwise.
class InputWrapper {
public:
    static bool Mobile();

    static float GetAxis(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    /// The gestures are at rest without the touch layer.
    static float GetZoom(std::string_view name);
    static float GetRotation(std::string_view name);
    static Vec2 GetPan(std::string_view name);
};

}  // namespace game
