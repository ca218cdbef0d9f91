/*
 * Draws the Uv part of a texture over the given area in the tint; without a texture the brush
 * still gets the quad, with a null picture.
 */
#include "engine/ui/texture_view.h"

#include "engine/reflect/description.h"
#include "engine/render/texture.h"
#include "engine/ui/brush.h"

namespace engine {

ENGINE_TYPE(TextureView);

void TextureView::Describe(Description<TextureView>& type) {
    type.Extends<Graphic>().Field("Texture", &TextureView::Texture).Field("Uv", &TextureView::Uv);
}

void TextureView::Draw(const Brush& brush, Rect area, engine::Color tint) const {
    brush.Quad(area, tint, Texture ? &Texture->Picture() : nullptr, Uv);
}

}  // namespace engine
