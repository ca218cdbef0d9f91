/*
 * Makes the ring turn by flipping through eight painted pictures, each with its gap an eighth of a
 * turn further on. A GifAnimator on the ring's own object shows each for 0.08 seconds, so a full
 * turn takes 0.64 seconds.
 */
#include "sample/ui/spinner.h"

#include "engine/ui/image.h"
#include "game/ui/effects/color_animations.h"
#include "sample/ui/painter.h"
#include "sample/ui/shape.h"
#include "sample/ui/theme.h"

namespace sample::ui {
namespace {

constexpr int kFrames = 8;
constexpr float kFrameSeconds = 0.08f;
constexpr int kPixels = 96;
constexpr float kRadius = 36, kPen = 11;  ///< of the picture's 100 units
constexpr float kGap = 90;                ///< degrees of the ring left open

Sprite& FrameOf(int index) {
    return PaintedSprite(fmt::format("Spinner{}", index), kPixels, kPixels, [index](Painter& painter) {
        // Frame 1 runs from 45 to 315 degrees. The start grows with the index, so the ring turns
        // counter-clockwise.
        const float from = 360.f * static_cast<float>(index) / kFrames;
        painter.Fill(Shape::Arc({50, 50}, kRadius, from, from + 360 - kGap, kPen));
    });
}

}  // namespace

Image& AddSpinner(Object& parent, const Area& area) {
    Image& ring = AddImage(parent, "Spinner", area, FrameOf(0), kAccent);
    ring.KeepAspect = true;
    auto& frames = ring.Host().Add<GifAnimator>();
    frames.m_TargetImage = ring;
    for (int index = 0; index < kFrames; ++index)
        frames.m_Images.push_back({.Frame = FrameOf(index), .Delay = kFrameSeconds});
    return ring;
}

}  // namespace sample::ui
