/*
 * Describes the fields that renderers share, and resolves material and overrides into one surface.
 */
#include "engine/render/renderer.h"

#include "engine/reflect/description.h"
#include "engine/render/texture.h"

namespace engine {

void Renderer::Describe(Description<Renderer>& type) {
    type.Field("Material", &Renderer::Material)
        .Field("Overrides", &Renderer::Overrides)
        .Field("Shadow", &Renderer::Shadow)
        .Field("NearestView", &Renderer::NearestView)
        .Field("FarthestView", &Renderer::FarthestView);
}

Surface Renderer::CurrentSurface() const {
    Surface surface = Material ? Material->ToSurface() : Surface();
    Overrides.ApplyTo(surface);
    // This follows the overrides because they may change the alpha: 0.5 over an opaque material
    // makes it blend. Other blend modes stay.
    if (surface.Blend == Blend::Opaque && surface.Color.a < 1) surface.Blend = Blend::Alpha;
    return surface;
}

}  // namespace engine
