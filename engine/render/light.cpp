/*
 * Registers the light's kind, colour, intensity and range as described fields; the class holds no
 * drawing code.
 */
#include "engine/render/light.h"

#include "engine/reflect/description.h"

namespace engine {

ENGINE_TYPE(Light);

void Light::Describe(Description<Light>& type) {
    type.Field("Kind", &Light::Kind)
        .Field("Color", &Light::Color)
        .Field("Intensity", &Light::Intensity)
        .Field("Range", &Light::Range);
}

}  // namespace engine
