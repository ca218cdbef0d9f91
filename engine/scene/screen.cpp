#include "engine/scene/screen.h"

#include <algorithm>

#include "engine/base/run_state.h"

namespace engine {
namespace {

struct PixelSize {
    int Width = 1280, Height = 720;
};

RunState<PixelSize> size;

}  // namespace

int Screen::Width() {
    return size->Width;
}

int Screen::Height() {
    return size->Height;
}

void Screen::SetSize(int width, int height) {
    *size = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace engine
