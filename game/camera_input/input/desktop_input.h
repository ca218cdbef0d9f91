#pragma once

#include <string_view>

#include "engine/input/key.h"

namespace game {

/// The keys and mouse of the demo presets and the debug camera, by the names of their axes and buttons.
/// An unknown name is at rest.
class DesktopInput {
public:
    static float GetAxis(std::string_view name);
    static engine::Key ButtonKey(std::string_view name);
    /// -1, 0 or 1.
    static float KeyAxis(engine::Key negative, engine::Key positive);
};

}  // namespace game
