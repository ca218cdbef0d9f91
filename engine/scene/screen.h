#pragma once

#include "engine/math/vector.h"

namespace engine {

/// A picture size in pixels, with the rate at which it is shown.
struct Resolution {
    int Width = 0;
    int Height = 0;
    int RefreshRate = 60;  ///< frames a second

    bool operator==(const Resolution&) const = default;
};

/// The size of the window's picture in pixels, which a headless run has too.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    static void SetSize(int width, int height);

    /// The size asked for with SetResolution, or the window's while none was asked.
    static Resolution CurrentResolution();
    /// Asks to draw at that size. It sets the render scale against the window, and never changes the display's mode.
    static void SetResolution(int width, int height, bool fullScreen);
    /// The share of the window's width that a frame is drawn at, in (0, 1].
    static float RenderScale();
    static bool FullScreen();
};

}  // namespace engine
