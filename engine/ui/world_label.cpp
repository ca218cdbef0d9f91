/*
 * Lays out a text anew at each Submit and draws its glyphs as unlit rectangles through the
 * object's world matrix. The glyphs are taken at one fixed pixel size, and FontSize scales their
 * boxes.
 */
#include "engine/ui/world_label.h"

#include "engine/reflect/description.h"
#include "engine/render/draw_list.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/typeface.h"

namespace engine {
namespace {

constexpr int kGlyphPixels = 48;

}  // namespace

ENGINE_TYPE(WorldLabel);

void WorldLabel::Describe(Description<WorldLabel>& type) {
    type.Extends<Renderer>()
        .Field("Text", &WorldLabel::Text)
        .Field("Font", &WorldLabel::Font)
        .Field("FontSize", &WorldLabel::FontSize)
        .Field("Color", &WorldLabel::Color);
}

Bounds WorldLabel::WorldBounds() const {
    // No letter is wider or higher than twice the font size.
    const float reach = FontSize * Text.size();
    // Text.size() counts bytes, so tags and multi-byte characters only widen the box.
    return Bounds{{}, {reach, reach, 0}}.Transformed(Host().WorldMatrix());
}

void WorldLabel::Submit(DrawList& list) const {
    const Ref<engine::Font> font = Font ? Font : Font::Default();
    if (!font) return;
    const TextLayout layout(Text, font->Face());
    const Mat4 toWorld = Host().WorldMatrix();

    const Bitmap* page = nullptr;
    // The empty area with alignment 0.5 centres the text on the object's origin.
    for (const auto& [glyph, box, tint] : layout.Place(font->Face(), {}, {0.5f, 0.5f}, FontSize, kGlyphPixels)) {
        // Shapes share one picture, so a new run begins when the page changes. Place leaves out
        // blanks, so the first glyph always differs from null and begins one.
        if (std::exchange(page, glyph.Page) != glyph.Page) {
            list.BeginShapes({{.Blend = Blend::Alpha, .Lit = false}, page}, Host().Position());
        }
        list.AddRectangle(toWorld.TransformPoint(Vec3::FromXY(box.Center())),
                          toWorld.TransformVector(Vec3::Right() * box.width / 2),
                          toWorld.TransformVector(Vec3::Up() * box.height / 2), tint.value_or(Color), glyph.Uv);
    }
}

}  // namespace engine
