#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/render/bitmap.h"

namespace sample {

/// Paints one cell of a picture, in pixels from the cell's bottom left. Alpha is written like the other channels,
/// since on walls it is a mask and no opacity.
class Canvas {
public:
    Canvas(engine::Bitmap& picture, engine::Rect cell) : picture_(picture), cell_(cell) {}

    /// A part of this cell.
    Canvas Within(engine::Rect part) const {
        return {picture_, {cell_.x + part.x, cell_.y + part.y, part.width, part.height}};
    }
    float Width() const { return cell_.width; }

    Canvas& Fill(engine::Color color) { return Fill({0, 0, cell_.width, cell_.height}, color); }
    Canvas& Fill(engine::Rect area, engine::Color color) { return Fade(area, color, color); }
    Canvas& Fade(engine::Rect area, engine::Color bottom, engine::Color top);
    Canvas& Disc(engine::Vec2 centre, float radius, engine::Color color);
    /// One line of ASCII text, centred on a point of its baseline.
    Canvas& Text(std::string_view text, engine::Vec2 at, int size, engine::Color color);

private:
    void Mix(int x, int y, engine::Color color, float coverage);

    engine::Bitmap& picture_;
    engine::Rect cell_;
};

}  // namespace sample
