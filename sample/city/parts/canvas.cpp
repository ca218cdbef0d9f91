/*
 * Draws rectangles, gradients, discs and text into one cell of a shared picture. Fade clips its
 * area to the cell and writes whole rows, while Disc and Text go through Mix, which tests every
 * pixel. Shapes may therefore hang over the cell's edge without touching its neighbours.
 */
#include "sample/city/parts/canvas.h"

#include "engine/base/utf8.h"
#include "engine/render/pixel_color.h"
#include "engine/ui/font.h"
#include "engine/ui/typeface.h"

namespace sample {

using namespace engine;

void Canvas::Mix(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= cell_.width || y >= cell_.height || coverage <= 0) return;
    const int column = ToInt(cell_.x) + x, row = ToInt(cell_.y) + y;
    picture_.Set(column, row, ToPixel(Lerp(ToColor(picture_.At(column, row)), color, coverage)));
}

Canvas& Canvas::Fade(Rect area, Color bottom, Color top) {
    area = area.Intersection({0, 0, cell_.width, cell_.height});
    if (area.IsEmpty()) return *this;
    const std::span<Pixel> pixels = picture_.Edit();
    for (int y = RoundToInt(area.y); y < RoundToInt(area.Top()); ++y) {
        // Both ends are rounded separately, so areas that share an edge meet without a gap. The
        // gradient spans the clipped area, not the one asked for.
        const int first = (ToInt(cell_.y) + y) * picture_.Width() + RoundToInt(cell_.x + area.x);
        std::fill_n(pixels.begin() + first, RoundToInt(area.Right()) - RoundToInt(area.x),
                    ToPixel(Lerp(bottom, top, (y - area.y) / area.height)));
    }
    return *this;
}

Canvas& Canvas::Disc(Vec2 centre, float radius, Color color) {
    for (int y = FloorToInt(centre.y - radius); y <= centre.y + radius; ++y) {
        for (int x = FloorToInt(centre.x - radius); x <= centre.x + radius; ++x) {
            // Coverage falls from 1 to 0 across one pixel, measured from pixel centres: at exactly
            // the radius it is 0.5, which smooths the rim.
            Mix(x, y, color, radius + 0.5f - Distance(centre, {x + 0.5f, y + 0.5f}));
        }
    }
    return *this;
}

Canvas& Canvas::Text(std::string_view text, Vec2 at, int size, Color color) {
    Typeface& face = Font::Default()->Face();
    const std::u32string letters = DecodeUtf8(text);
    // Moves the start left by half the line's total advance, which centres it.
    for (const char32_t letter : letters) at.x -= face.Advance(letter) * size / 2;
    for (const char32_t letter : letters) {
        const Glyph glyph = face.GlyphOf(letter, size);
        // A letter without a page draws nothing but still advances, as a space needs.
        for (int y = 0; glyph.Page && y < glyph.Box.height; ++y) {
            for (int x = 0; x < glyph.Box.width; ++x) {
                const Pixel ink = glyph.Page->At(RoundToInt(glyph.Uv.x * glyph.Page->Width()) + x,
                                                 RoundToInt(glyph.Uv.y * glyph.Page->Height()) + y);
                Mix(RoundToInt(at.x + glyph.Box.x) + x, RoundToInt(at.y + glyph.Box.y) + y, color, ToColor(ink).a);
            }
        }
        at.x += face.Advance(letter) * size;
    }
    return *this;
}

}  // namespace sample
