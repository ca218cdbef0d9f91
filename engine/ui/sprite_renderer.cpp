/*
 * Draws a picture as one flat rectangle placed by its object's world matrix. Size supplies the
 * proportions to both WorldBounds and Submit, so the bounds and the drawn shape agree.
 */
#include "engine/ui/sprite_renderer.h"

#include "engine/reflect/description.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

ENGINE_TYPE(SpriteRenderer);

void SpriteRenderer::Describe(Description<SpriteRenderer>& type) {
    type.Extends<Renderer>().Field("Sprite", &SpriteRenderer::Sprite).Field("Color", &SpriteRenderer::Color);
}

Vec2 SpriteRenderer::Size() const {
    // The checks on width and height also keep the division below from dividing by zero.
    if (!Sprite || !Sprite->Texture || Sprite->Texture->Width() <= 0 || Sprite->Texture->Height() <= 0) {
        return Vec2::One();
    }
    const auto width = static_cast<float>(Sprite->Texture->Width());
    const auto height = static_cast<float>(Sprite->Texture->Height());
    const float longer = std::max(width, height);
    // A picture of 200 by 100 pixels gives 1 by 0.5.
    return {width / longer, height / longer};
}

Bounds SpriteRenderer::WorldBounds() const {
    return Bounds::FromSize({}, Vec3::FromXY(Size())).Transformed(Host().WorldMatrix());
}

void SpriteRenderer::Submit(DrawList& list) const {
    if (!Sprite || !Sprite->Texture || Color.a <= 0) return;
    Surface surface = CurrentSurface();
    surface.Picture = &Sprite->Texture->Picture();
    // Opaque would ignore the picture's alpha, so it becomes Alpha; another blend mode stays as it
    // was set.
    if (surface.Blend == Blend::Opaque) surface.Blend = Blend::Alpha;
    list.BeginShapes(surface, Host().Position());
    const Mat4 toWorld = Host().WorldMatrix();
    const Vec2 half = Size() / 2;
    list.AddRectangle(Host().Position(), toWorld.TransformVector(Vec3::Right() * half.x),
                      toWorld.TransformVector(Vec3::Up() * half.y), Color);
}

}  // namespace engine
