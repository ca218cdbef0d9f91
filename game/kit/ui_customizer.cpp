/*
 * Describes the settings that tie an activable image to a customization key; the component's Setup
 * ignores the style it is given.
 */
#include "game/kit/ui_customizer.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(ActivableImageCustomizer);

void ActivableImageCustomizer::Describe(Description<ActivableImageCustomizer>& type) {
    type.Field("customizationKey", &ActivableImageCustomizer::customizationKey)
        .Field("activableImage", &ActivableImageCustomizer::activableImage)
        .Field("activeByDefault", &ActivableImageCustomizer::activeByDefault);
}

}  // namespace game
