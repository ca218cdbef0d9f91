#pragma once

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

/// Draws a picture in the world, unlit and blended, centred on its object in the object's x-y plane.
class SpriteRenderer : public Renderer {
public:
    Ref<engine::Texture> Texture;
    engine::Color Color;
    Vec2 Size = Vec2::One();  ///< metres, before the object's scale
    bool FacesCamera = false;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    static void Describe(Description<SpriteRenderer>& type);
};

}  // namespace engine
