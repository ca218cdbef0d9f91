/*
 * Describes an image with two looks to the engine, both as a plain struct and as a component
 * wrapping it.
 */
#include "game/kit/activable_image.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"

namespace game {

// The component's activableImage field is of this type, so its parts are described here.
void ActivableImage::Describe(Description<ActivableImage>& type) {
    type.Field("image", &ActivableImage::image).Field("transitor", &ActivableImage::transitor);
}

ENGINE_TYPE(ActivableImageComponent);

void ActivableImageComponent::Describe(Description<ActivableImageComponent>& type) {
    type.Field("levelWeapon", &ActivableImageComponent::levelWeapon)
        .Field("activableImage", &ActivableImageComponent::activableImage)
        .Method("SetState", &ActivableImageComponent::SetState);
}

}  // namespace game
