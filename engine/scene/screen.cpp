/*
 * Keeps the window's size and a separately requested drawing size, and derives the render scale
 * from the two. Both sizes are held at 1 or more, so the scale never divides by zero.
 */
#include "engine/scene/screen.h"

#include <algorithm>
#include <optional>

#include "engine/base/run_state.h"

namespace engine {
namespace {

struct PixelSize {
    int Width = 1280, Height = 720;
};

struct ScreenState {
    PixelSize Window;
    std::optional<Resolution> Requested;
    bool FullScreen = false;
};

RunState<ScreenState> state;

}  // namespace

int Screen::Width() {
    return state->Window.Width;
}

int Screen::Height() {
    return state->Window.Height;
}

void Screen::SetSize(int width, int height) {
    state->Window = {std::max(width, 1), std::max(height, 1)};
}

Resolution Screen::CurrentResolution() {
    if (state->Requested) return *state->Requested;
    return {.Width = Width(), .Height = Height()};
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    state->Requested = Resolution{.Width = std::max(width, 1), .Height = std::max(height, 1)};
    state->FullScreen = fullScreen;
}

float Screen::RenderScale() {
    if (!state->Requested) return 1;
    // Only the widths count. In a window 1280 wide, a request of 640 gives 0.5, while 1920 gives
    // 1.5 and is held at 1.
    return std::clamp(static_cast<float>(state->Requested->Width) / static_cast<float>(Width()), 0.01f, 1.f);
}

bool Screen::FullScreen() {
    return state->FullScreen;
}

}  // namespace engine
