/*
 * Holds the two looks of an image and switches between them. The transition flags decide which
 * records count: a record without its flag is neither applied, compared nor handed on. The sprite
 * is the exception, as it is written at every switch and falls back to the default one.
 */
#include "game/kit/image_transitor.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"

namespace game {

void ImageLooks::SpriteSwapData::Describe(Description<SpriteSwapData>& type) {
    type.Field("activeSprite", &SpriteSwapData::activeSprite).Field("inactiveSprite", &SpriteSwapData::inactiveSprite);
}

void ImageLooks::ColorTintData::Describe(Description<ColorTintData>& type) {
    type.Field("activeColor", &ColorTintData::activeColor).Field("inactiveColor", &ColorTintData::inactiveColor);
}

void ImageLooks::ScaleData::Describe(Description<ScaleData>& type) {
    type.Field("activeScale", &ScaleData::activeScale).Field("inactiveScale", &ScaleData::inactiveScale);
}

void ImageLooks::Describe(Description<ImageLooks>& type) {
    type.Field("transition", &ImageLooks::transition)
        .Field("spriteSwapData", &ImageLooks::spriteSwapData)
        .Field("colorTintData", &ImageLooks::colorTintData)
        .Field("scaleData", &ImageLooks::scaleData);
}

void ImageLooks::TakeRecordsOf(const ImageLooks& other) {
    if (other.Has(ImageTransition::ColorTint)) colorTintData = other.colorTintData;
    if (other.Has(ImageTransition::SpriteSwap)) spriteSwapData = other.spriteSwapData;
    if (other.Has(ImageTransition::Scale)) scaleData = other.scaleData;
}

void ImageTransitor::Describe(Description<ImageTransitor>& type) {
    type.Extends<ImageLooks>().Field("defaultSprite", &ImageTransitor::defaultSprite);
}

Ref<engine::Sprite> ImageTransitor::Sprite(bool active) const {
    return Has(ImageTransition::SpriteSwap) ? spriteSwapData.For(active) : defaultSprite;
}

void ImageTransitor::SetState(engine::Image& image, bool active) {
    // Must come before the sprite is overwritten, or a swapped sprite would be remembered as the
    // default.
    if (!defaultSprite) defaultSprite = image.Sprite;
    image.Sprite = Sprite(active);
    // The flag is tested first because For dereferences the palette colour, which may be unset
    // when no tint applies. The asset is read at each switch, so a changed palette colour shows
    // from the next one.
    if (Has(ImageTransition::ColorTint)) image.Color = colorTintData.For(active);
    if (Has(ImageTransition::Scale)) image.Host().SetLocalScale(scaleData.For(active));
}

// A null image never matches. Sprite and scale are compared directly, while the colour may differ
// by rounding.
bool ImageTransitor::CheckState(Ref<engine::Image> image, bool active) const {
    return image && image->Sprite == Sprite(active) &&
           (!Has(ImageTransition::ColorTint) || LooksTheSame(image->Color, colorTintData.For(active))) &&
           (!Has(ImageTransition::Scale) || image->Host().LocalScale() == scaleData.For(active));
}

// For example, a left side with ColorTint and SpriteSwap (3) plus a right side with ColorTint and
// Scale (9) gives 11: colours and scales from the right, sprites from the left.
ImageTransitor operator+(ImageTransitor left, const ImageTransitor& right) {
    left.TakeRecordsOf(right);
    left.transition = left.transition | right.transition;
    if (right.defaultSprite) left.defaultSprite = right.defaultSprite;
    return left;
}

}  // namespace game
