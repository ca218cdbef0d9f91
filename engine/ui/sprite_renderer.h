#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/sprite.h"

namespace engine {

/// A sprite in the world, centred on its object in the object's x-y plane and seen from both sides. A clear colour
/// draws nothing.
class SpriteRenderer : public Renderer {
public:
    Ref<engine::Sprite> Sprite;
    engine::Color Color;

    /// In the object's own units: one across the picture's longer side, keeping its proportions.
    Vec2 Size() const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    static void Describe(Description<SpriteRenderer>& type);
};

}  // namespace engine
