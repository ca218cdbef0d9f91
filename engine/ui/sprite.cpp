/*
 * Derives a picture's natural size from its texture: 200 by 100 pixels at 0.5 units per pixel give
 * 100 by 50, and no texture gives zero.
 */
#include "engine/ui/sprite.h"

#include "engine/reflect/description.h"
#include "engine/render/texture.h"

namespace engine {

ENGINE_TYPE(Sprite);

void Sprite::Describe(Description<Sprite>& type) {
    type.Field("Texture", &Sprite::Texture)
        .Field("Border", &Sprite::Border)
        .Field("UnitsPerPixel", &Sprite::UnitsPerPixel);
}

Vec2 Sprite::NativeSize() const {
    if (!Texture) return {};
    return Vec2{static_cast<float>(Texture->Width()), static_cast<float>(Texture->Height())} * UnitsPerPixel;
}

}  // namespace engine
