#pragma once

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

    static void Describe(Description<Sprite>& type);
};

}  // namespace engine
