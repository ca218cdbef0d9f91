#pragma once

#include "engine/math/vector.h"

namespace engine {

/// The size of the window's picture in pixels, which a headless run has too.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    static void SetSize(int width, int height);
};

}  // namespace engine
