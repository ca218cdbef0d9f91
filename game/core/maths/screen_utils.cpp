/*
 * Derives layout factors from the size and density of the current screen. ScaleRatio compares
 * width plus height, so swapping the two does not change it.
 */
#include "game/core/maths/screen_utils.h"

#include "engine/scene/screen.h"
#include "engine/services/device.h"

namespace game {
namespace {

constexpr float kBaseDpi = 160;

}  // namespace

float ScreenUtils::ScaleRatio() {
    const auto [width, height] = engine::Screen::Size();
    return (width + height) / (EthalonWidth + EthalonHeight);
}

float ScreenUtils::DpxRatio() {
    const float dpi = engine::Device::Dpi();
    return dpi > 0 ? dpi / kBaseDpi : 1;
}

}  // namespace game
