#pragma once

#include "engine/math/color.h"
#include "engine/render/bitmap.h"
#include "sample/ui/shape.h"

namespace sample {

/// Paints anti-aliased shapes, one over the other, on a clear picture that is 100 units high.
class Painter {
public:
    Painter(int width, int height);

    /// `blur` is the width of the soft edge, in units; with 0 the edge is one pixel wide.
    Painter& Fill(const Shape& shape, engine::Color color = {1, 1, 1, 1}, float blur = 0);

    const engine::Bitmap& Picture() const { return picture_; }

private:
    void Blend(int x, int y, engine::Color color, float coverage);

    engine::Bitmap picture_;
};

}  // namespace sample
