/*
 * Looks up named material values and writes those that drawing knows into a Surface. A missing
 * name yields the caller's fallback.
 */
#include "engine/render/material_values.h"

#include "engine/reflect/description.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace engine {

void TextureSlot::Describe(Description<TextureSlot>& type) {
    type.Field("Texture", &TextureSlot::Texture)
        .Field("Scale", &TextureSlot::Scale)
        .Field("Offset", &TextureSlot::Offset)
        .Field("Drift", &TextureSlot::Drift);
}

void MaterialValues::Describe(Description<MaterialValues>& type) {
    type.Field("Colors", &MaterialValues::colors_)
        .Field("Floats", &MaterialValues::floats_)
        .Field("Vectors", &MaterialValues::vectors_)
        .Field("Textures", &MaterialValues::textures_);
}

Color MaterialValues::GetColor(std::string_view name, Color absent) const {
    const auto found = colors_.find(name);
    return found == colors_.end() ? absent : found->second;
}

float MaterialValues::GetFloat(std::string_view name, float absent) const {
    const auto found = floats_.find(name);
    return found == floats_.end() ? absent : found->second;
}

Vec4 MaterialValues::GetVector(std::string_view name, Vec4 absent) const {
    const auto found = vectors_.find(name);
    return found == vectors_.end() ? absent : found->second;
}

void MaterialValues::ApplyTo(Surface& surface) const {
    // The surface's present value serves as the fallback, so unset names leave it alone and one
    // set of values can be laid over another.
    surface.Color = GetColor(kMainColor, surface.Color);
    surface.Tint = GetColor(kTintColor, surface.Tint);
    surface.Emission = GetColor(kEmissionColor, surface.Emission);
    if (const auto found = textures_.find(kMainTexture); found != textures_.end()) {
        const TextureSlot& slot = found->second;
        // The surface only points at the picture, so the texture must outlive it. A slot without a
        // texture keeps the earlier picture but still replaces the UV transform.
        if (slot.Texture) surface.Picture = &slot.Texture->Picture();
        // An offset of 0.1 with a drift of 0.5 stands at 2.1 after 4 seconds.
        const Vec2 offset = slot.Offset + slot.Drift * Time::Now();
        surface.UvTransform = {slot.Scale.x, slot.Scale.y, offset.x, offset.y};
    }
}

}  // namespace engine
