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

}  // namespace engine
