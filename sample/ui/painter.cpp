#include "sample/ui/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/pixel_color.h"

namespace sample {
namespace {

constexpr float kHeightInUnits = 100;

/// Clear pixels are white, so that filtering leaves no dark fringe round a tinted figure.
constexpr engine::Pixel kClear{255, 255, 255, 0};

}  // namespace

Painter::Painter(int width, int height) : picture_(width, height, kClear) {}

Painter& Painter::Fill(const Shape& shape, engine::Color color, float blur) {
    const float pixel = kHeightInUnits / picture_.Height();
    const float edge = std::max(pixel, blur);
    for (int y = 0; y < picture_.Height(); ++y) {
        for (int x = 0; x < picture_.Width();) {
            const float distance = shape.Distance({(x + 0.5f) * pixel, (y + 0.5f) * pixel});
            const float coverage = std::clamp(0.5f - distance / edge, 0.f, 1.f);
            // Far from the edge the next pixels cannot differ, which spares asking the shape.
            const int run = std::max(1, static_cast<int>((std::abs(distance) - edge / 2) / pixel));
            const int end = std::min(x + run, picture_.Width());
            for (; coverage > 0 && x < end; ++x) Blend(x, y, color, coverage);
            x = end;
        }
    }
    return *this;
}

void Painter::Blend(int x, int y, engine::Color color, float coverage) {
    const float top = color.a * coverage;
    if (top <= 0) return;
    const engine::Color below = ToColor(picture_.At(x, y));
    const float alpha = top + below.a * (1 - top);
    picture_.Set(x, y, ToPixel(Lerp(below, color, top / alpha).WithAlpha(alpha)));
}

}  // namespace sample
