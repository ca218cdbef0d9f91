/*
 * Describes the texture asset and ties it to the ".png" extension.
 */
#include "engine/render/texture.h"

#include "engine/reflect/description.h"

namespace engine {

ENGINE_TYPE(Texture);

void Texture::Describe(Description<Texture>& type) {
    type.FileFormat(".png");
}

}  // namespace engine
