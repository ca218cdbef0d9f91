/*
 * Describes a material's fields and turns the material into the Surface that drawing uses.
 */
#include "engine/render/material.h"

#include "engine/reflect/description.h"
#include "engine/render/overlay_shader.h"
#include "engine/render/texture.h"

namespace engine {

ENGINE_TYPE(Material);

void Material::Describe(Description<Material>& type) {
    type.Field("Blend", &Material::Blend)
        .Field("Lit", &Material::Lit)
        .Field("Fogged", &Material::Fogged)
        .Field("TwoSided", &Material::TwoSided)
        .Field("AlphaIsPaintMask", &Material::AlphaIsPaintMask)
        .Field("Values", &Material::Values)
        .Field("Shader", &Material::Shader);
}

// Material's own description lists these same switches instead of extending this one, so a new
// switch has to be added to both.
void SurfaceSwitches::Describe(Description<SurfaceSwitches>& type) {
    type.Field("Blend", &SurfaceSwitches::Blend)
        .Field("Lit", &SurfaceSwitches::Lit)
        .Field("Fogged", &SurfaceSwitches::Fogged)
        .Field("TwoSided", &SurfaceSwitches::TwoSided)
        .Field("AlphaIsPaintMask", &SurfaceSwitches::AlphaIsPaintMask);
}

Surface Material::ToSurface() const {
    // Copies just the switches out of the material; the named values are then written over the
    // surface's defaults.
    Surface surface{SurfaceSwitches(*this)};
    Values.ApplyTo(surface);
    return surface;
}

}  // namespace engine
