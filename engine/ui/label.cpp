/*
 * Lays text out, shrinks it where asked, and draws it over an optional strip and shadow. Measuring
 * and drawing both go through LayOut, which keeps its last result with the request that led to it,
 * so an unchanged label is not laid out again. The layout is measured in multiples of the font
 * size, and has to be multiplied by the fitted size to give canvas units.
 */
#include "engine/ui/label.h"

#include "engine/reflect/description.h"
#include "engine/ui/brush.h"
#include "engine/ui/widget.h"

namespace engine {

namespace {

constexpr float kShrinkStep = 0.93f;
constexpr float kSmallestShrink = 0.45f;
constexpr Vec2 kShadowOffset{0.04f, -0.07f};  ///< of the font size
constexpr Vec2 kBackingMargin{0.4f, 0};       ///< of the font size

}  // namespace

ENGINE_TYPE(Label);

void Label::Describe(Description<Label>& type) {
    type.Extends<Graphic>()
        .Field("Text", &Label::Text)
        .Field("Font", &Label::Font)
        .Field("FontSize", &Label::FontSize)
        .Field("Alignment", &Label::Alignment)
        .Field("Wrap", &Label::Wrap)
        .Field("ShrinkToFit", &Label::ShrinkToFit)
        .Field("Shadow", &Label::Shadow)
        .Field("Backing", &Label::Backing);
}

Vec2 Label::TextSize() const {
    return LayOut(Host().Get<Widget>().Size()) ? layout_.Size() * fittedSize_ : Vec2{};
}

float Label::ShownFontSize() const {
    return LayOut(Host().Get<Widget>().Size()) ? fittedSize_ : 0;
}

bool Label::LayOut(Vec2 room) const {
    Request request{Text, Font ? Font : Font::Default(), FontSize, room, Wrap, ShrinkToFit};
    // After a false the layout may still be that of an earlier request, so callers must not read
    // it.
    if (!request.Font || FontSize <= 0) return false;
    if (request == request_) return true;

    request_ = std::move(request);
    // From 32 the tries go 29.8, 27.7 and so on. The twelfth step, 13.4, is the first below the
    // limit of 14.4, and is taken even if the text still does not fit.
    for (fittedSize_ = FontSize;; fittedSize_ *= kShrinkStep) {
        layout_ = TextLayout(Text, request_.Font->Face(), Wrap ? room.x / fittedSize_ : kInfinity);
        const Vec2 size = layout_.Size() * fittedSize_;
        // A single line is judged by its width alone.
        const bool fits = size.x <= room.x && (size.y <= room.y || layout_.Lines().size() == 1);
        if (fits || !ShrinkToFit || fittedSize_ < FontSize * kSmallestShrink) return true;
    }
}

void Label::Draw(const Brush& brush, Rect area, engine::Color tint) const {
    if (!LayOut(area.Size())) return;
    Typeface& face = request_.Font->Face();
    if (Backing.a > 0) {
        const Vec2 size = layout_.Size() * fittedSize_;
        // In a 200 by 50 area, centred text of 120 by 30 has its corner 40 to the right and 10 up.
        const Vec2 corner = area.Min() + Scale(area.Size() - size, Alignment);
        const Vec2 margin = kBackingMargin * fittedSize_;
        brush.Quad(Rect::FromMinMax(corner - margin, corner + size + margin), Backing.WithAlpha(Backing.a * tint.a));
    }
    if (Shadow.a > 0) {
        const Vec2 offset = kShadowOffset * fittedSize_;
        brush.Text(Rect::FromMinMax(area.Min() + offset, area.Max() + offset), layout_, face,
                   {fittedSize_, Alignment, Shadow.WithAlpha(Shadow.a * tint.a), false});
    }
    brush.Text(area, layout_, face, {fittedSize_, Alignment, tint});
}

}  // namespace engine
