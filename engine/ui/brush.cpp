/*
 * Turns shapes and text in a widget's space into screen-space quads and triangles for the overlay.
 * Every point goes through VertexAt, which applies the matrix and drops the depth. Sliced and Text
 * break their work into calls of Quad, while Pie adds triangles itself. The clip is held by the
 * overlay, not the brush, so the brush made last decides it for whatever is added next.
 */
#include "engine/ui/brush.h"

#include "engine/render/overlay.h"
#include "engine/render/pixel_color.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/typeface.h"

namespace engine {

namespace {

/// Glyph sizes above this many pixels come in steps, so that a growing text does not flood the atlas.
constexpr int kLargestExactGlyph = 32;
constexpr int kGlyphSizeStep = 4;

OverlayVertex VertexAt(const Mat4& toScreen, Vec2 point, Vec2 uv, Pixel tint) {
    const Vec3 screen = toScreen.TransformPoint(Vec3::FromXY(point));
    return {screen.x, screen.y, uv.x, uv.y, tint};
}

// Up to the limit it rounds to whole pixels, above it to the nearest step: 45 gives 11.25 steps,
// so 11, so 44.
int GlyphSizeFor(float pixels) {
    return pixels <= kLargestExactGlyph ? RoundToInt(pixels) : RoundToInt(pixels / kGlyphSizeStep) * kGlyphSizeStep;
}

}  // namespace

Brush::Brush(Overlay& overlay, const Mat4& toScreen, std::optional<Rect> clip)
    : overlay_(overlay), toScreen_(toScreen) {
    // Making a brush without a clip also matters: it clears the one left by the brush before.
    overlay.SetClip(clip ? std::optional(OverlayClip{clip->x, clip->y, clip->Right(), clip->Top()}) : std::nullopt);
}

void Brush::Quad(Rect area, Color color, const Bitmap* picture, Rect uv) const {
    // Sliced relies on this to drop the cells that its cuts leave without width or height.
    if (area.IsEmpty()) return;
    const Pixel tint = ToPixel(color);
    overlay_.AddQuad(picture, {VertexAt(toScreen_, area.Min(), uv.Min(), tint),
                               VertexAt(toScreen_, {area.x, area.Top()}, {uv.x, uv.Top()}, tint),
                               VertexAt(toScreen_, area.Max(), uv.Max(), tint),
                               VertexAt(toScreen_, {area.Right(), area.y}, {uv.Right(), uv.y}, tint)});
}

void Brush::Sliced(Rect area, Color color, const Bitmap* picture, float border, Vec2 uvBorder) const {
    if (area.IsEmpty()) return;
    // Half the shorter side is the limit, so that opposite borders never cross. With a border of
    // 16, an area of 100 x 20 gets an inset of 10, and its middle row vanishes.
    const Vec2 inset = Vec2::One() * std::min({border, area.width / 2, area.height / 2});
    const Vec2 cuts[] = {area.Min(), area.Min() + inset, area.Max() - inset, area.Max()};
    const Vec2 uvs[] = {Vec2::Zero(), uvBorder, Vec2::One() - uvBorder, Vec2::One()};
    const auto cell = [](const Vec2* lines, int x, int y) {
        return Rect::FromMinMax({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) Quad(cell(cuts, x, y), color, picture, cell(uvs, x, y));
    }
}

void Brush::Pie(Rect area, Color color, const Bitmap* picture, float fraction) const {
    constexpr float kOctant = 1.f / 8;
    const auto vertex = [&](Vec2 uv) {
        return VertexAt(toScreen_, area.Min() + Scale(area.Size(), uv), uv, ToPixel(color));
    };
    const auto rim = [&](float turn) {
        const Vec2 hand{std::sin(2 * kPi * turn), std::cos(2 * kPi * turn)};
        // Dividing by the longer component pushes the hand from the circle out to the square's
        // edge: an eighth of a turn gives the corner (1, 1), a quarter gives (1, 0.5).
        return vertex((Vec2::One() + hand / std::max(std::abs(hand.x), std::abs(hand.y))) / 2);
    };
    // The square's corners lie at odd eighths of a turn, so steps of one eighth put a vertex on
    // each and none is cut off. A fraction of 0.3 takes three triangles, the last from 0.25 to
    // 0.3.
    for (float turn = 0; turn < fraction; turn += kOctant) {
        overlay_.AddTriangle(picture, vertex({0.5f, 0.5f}), rim(turn), rim(std::min(turn + kOctant, fraction)));
    }
}

void Brush::Text(Rect area, const TextLayout& text, Typeface& face, const TextStyle& style) const {
    // The length of the transformed unit vector is the vertical scale, so glyphs are chosen by
    // their size on screen while their boxes stay in widget units.
    const int pixelSize = GlyphSizeFor(style.Size * toScreen_.TransformVector(Vec3::Up()).Length());
    if (pixelSize < 1) return;
    for (const auto& [glyph, box, tint] : text.Place(face, area, style.Alignment, style.Size, pixelSize)) {
        const bool tagged = style.UseColorTags && tint;
        // A tag replaces the tint's colour but is still multiplied by its alpha, so tagged letters
        // fade along with the rest.
        Quad(box, tagged ? tint->WithAlpha(tint->a * style.Tint.a) : style.Tint, glyph.Page, glyph.Uv);
    }
}

}  // namespace engine
