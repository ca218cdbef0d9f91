#pragma once

#include "engine/math/vector.h"
#include "engine/scene/asset.h"

namespace engine {

class Texture;

/// A picture for an Image.
class Sprite : public Asset {
public:
    Ref<engine::Texture> Texture;
    /// Pixels along each edge that keep their size while the middle stretches. With 0 all of it stretches.
    float Border = 0;
    float UnitsPerPixel = 1;

    /// The size at which it shows one canvas unit for each of its scaled pixels; zero without a texture.
    Vec2 NativeSize() const;

    static void Describe(Description<Sprite>& type);
};

}  // namespace engine
