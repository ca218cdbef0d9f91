/*
 * Draws one textured rectangle about its object's position, and gives bounds that hold it however
 * it is turned.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/reflect/description.h"
#include "engine/render/draw_list.h"

namespace engine {

ENGINE_TYPE(SpriteRenderer);

void SpriteRenderer::Describe(Description<SpriteRenderer>& type) {
    type.Extends<Renderer>()
        .Field("Texture", &SpriteRenderer::Texture)
        .Field("Color", &SpriteRenderer::Color)
        .Field("Size", &SpriteRenderer::Size)
        .Field("FacesCamera", &SpriteRenderer::FacesCamera);
}

Bounds SpriteRenderer::WorldBounds() const {
    // Half the diagonal goes to each side, which covers the rectangle at any rotation, also when
    // it faces a camera: 3 by 4 metres gives extents of 2.5.
    return {Host().Position(), Vec3::One() * (Scale(Size, Host().WorldScale().XY()).Length() / 2)};
}

void SpriteRenderer::Submit(DrawList& list) const {
    Surface surface = CurrentSurface();
    if (Texture) surface.Picture = &Texture->Picture();
    // Surfaces are opaque by default, but a picture's transparent parts need blending; additive
    // stays.
    if (surface.Blend == Blend::Opaque) surface.Blend = Blend::Alpha;

    const Quat rotation = FacesCamera ? list.EyeRotation() : Host().Rotation();
    const Vec2 half = Scale(Size, Host().WorldScale().XY()) / 2;
    list.BeginShapes(surface, Host().Position());
    list.AddRectangle(Host().Position(), rotation * Vec3{half.x, 0, 0}, rotation * Vec3{0, half.y, 0}, Color);
}

}  // namespace engine
