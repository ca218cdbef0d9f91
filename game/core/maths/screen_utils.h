#pragma once

namespace game {

/// How the screen compares with the one that the game was laid out on.
class ScreenUtils {
public:
    static constexpr float EthalonWidth = 1920;
    static constexpr float EthalonHeight = 1080;

    static float ScaleRatio();
    /// Pixels to one density-independent unit; 1 on a device that reports no density.
    static float DpxRatio();
};

}  // namespace game
