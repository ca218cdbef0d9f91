/*
 * Draws a picture, or a plain rectangle without one, by fitting the area to the picture's shape,
 * then cutting it to the fill, then handing it to the brush as a pie, a sliced quad or a plain
 * quad.
 */
#include "engine/ui/image.h"

#include "engine/reflect/description.h"
#include "engine/render/texture.h"
#include "engine/ui/brush.h"

namespace engine {

namespace {

// A 50 by 50 shape in a 200 by 100 area takes the smaller scale, 2, and becomes 100 by 100 about
// the centre.
Rect Fitted(Rect area, Vec2 shape) {
    const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    return Rect::FromMinMax(area.Center() - size / 2, area.Center() + size / 2);
}

}  // namespace

ENGINE_TYPE(Image);

void Image::Describe(Description<Image>& type) {
    type.Extends<Graphic>()
        .Field("Sprite", &Image::Sprite)
        .Field("Fill", &Image::Fill)
        .Field("FillMode", &Image::FillMode)
        .Field("KeepAspect", &Image::KeepAspect);
}

void Image::Draw(const Brush& brush, Rect area, engine::Color tint) const {
    const Bitmap* picture = Sprite && Sprite->Texture ? &Sprite->Texture->Picture() : nullptr;
    const Vec2 pixels = picture ? Vec2{1.f * picture->Width(), 1.f * picture->Height()} : Vec2::One();
    if (KeepAspect) area = Fitted(area, pixels);

    const float fill = Clamp01(Fill);
    if (FillMode == FillMode::Clockwise) return brush.Pie(area, tint, picture, fill);

    const Vec2 shown = FillMode == FillMode::Rightwards ? Vec2{fill, 1} : Vec2{1, fill};
    area = Rect::FromMinMax(area.Min(), area.Min() + Scale(area.Size(), shown));
    if (picture && Sprite->Border > 0) {
        const float border = Sprite->Border;
        brush.Sliced(area, tint, picture, border * Sprite->UnitsPerPixel, {border / pixels.x, border / pixels.y});
    } else {
        // The picture is cut by the same fractions as the area, so it is uncovered and not
        // squashed.
        brush.Quad(area, tint, picture, Rect::FromMinMax({}, shown));
    }
}

}  // namespace engine
