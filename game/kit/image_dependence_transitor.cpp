/*
 * Applies one shared style in two ways: by copying its records into an image's own transitor,
 * which then switches at once, or by easing an image directly, a step per call.
 */
#include "game/kit/image_dependence_transitor.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "game/core/bases/extension_methods.h"

namespace game {
namespace {

constexpr float kColorAccuracy = 0.001f;

}  // namespace

void ObserveImage::Describe(Description<ObserveImage>& type) {
    type.Field("buttonImage", &ObserveImage::buttonImage)
        .Field("transformImage", &ObserveImage::transformImage)
        .Field("observeObject", &ObserveImage::observeObject);
}

void ImageDependenceTransitor::SetActivate(ActivableImage& target, bool active) const {
    SetTransition(target);
    target.SetState(active);
}

// Not a pure query: it first overwrites the target's records with this style, so that the state is
// compared against the shared look.
bool ImageDependenceTransitor::CheckActivate(ActivableImage& target, bool active) const {
    SetTransition(target);
    return target.CheckState(active);
}

// Each step starts from the current value, so repeated calls slow down near the goal: with a
// fraction of 0.5, a scale going from 1 to 2 passes 1.5 and 1.75. A fraction of 1 gets there in
// one call.
void ImageDependenceTransitor::UpdateViewState(const ObserveImage& observer, bool active, float fraction) const {
    engine::Image& image = *observer.buttonImage;
    if (Has(ImageTransition::ColorTint) && !IsEqualTo(image.Color, colorTintData.For(active), kColorAccuracy)) {
        image.Color = Lerp(image.Color, colorTintData.For(active), fraction);
    }
    if (Has(ImageTransition::Scale)) {
        Object& scaled = *observer.transformImage;
        scaled.SetLocalScale(Lerp(scaled.LocalScale(), scaleData.For(active), fraction));
    }
    if (Has(ImageTransition::SpriteSwap)) image.Sprite = spriteSwapData.For(active);
}

// The default sprite is left empty, so the copy takes it from the image at its first switch.
ImageDependenceTransitor::operator ImageTransitor() const {
    ImageTransitor copy{*this, {}};
    copy.transition = ImageTransition::None;
    return copy;
}

}  // namespace game
