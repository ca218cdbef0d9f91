#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Texture;

/// Shows a part of a bare texture, such as one that a camera draws into.
class TextureView : public Graphic {
public:
    Ref<engine::Texture> Texture;
    Rect Uv{0, 0, 1, 1};

    void Draw(const Brush& brush, Rect area, engine::Color tint) const override;

    static void Describe(Description<TextureView>& type);
};

}  // namespace engine
