/*
 * Hands out the materials that the sample's models share, keyed by asset name. The accessors
 * differ only in the name, blend mode and light flag they pass to Plain, which sets them inside a
 * SharedAsset callback. The soft spot adds a texture that is drawn in code, pixel by pixel.
 */
#include "sample/kit/materials.h"

#include "engine/render/pixel_color.h"
#include "engine/render/texture.h"
#include "sample/prelude.h"

namespace sample::materials {
namespace {

Material& Plain(const std::string& name, Blend blend, bool lit) {
    return SharedAsset<Material>("Materials/" + name, [&](Material& material) {
        material.Blend = blend;
        material.Lit = lit;
    });
}

Texture& SpotTexture() {
    return SharedAsset<Texture>("Textures/Spot", [](Texture& texture) {
        constexpr int kSide = 64;
        Bitmap picture(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Pixel centres map to -1..1, so the distance is 0 in the middle and 1 at the
                // middle of a side. Alpha is full up to about 0.09, (1.1 - 0.575) squared = 0.28
                // at half way, and 0 from about 0.96 on, so the border pixels are clear and the
                // quad's square outline does not show.
                const float fromCentre = (Vec2{x + 0.5f, y + 0.5f} * (2.0f / kSide) - Vec2::One()).Length();
                picture.Set(x, y, ToPixel(Color::White().WithAlpha(Square(Clamp01(1.1f - 1.15f * fromCentre)))));
            }
        }
        texture.SetPicture(std::move(picture));
    });
}

}  // namespace

Material& Painted() {
    return Plain("Painted", Blend::Opaque, true);
}

Material& SeeThrough() {
    return Plain("SeeThrough", Blend::Alpha, true);
}

Material& Unlit() {
    return Plain("Unlit", Blend::Opaque, false);
}

Material& Veil() {
    return Plain("Veil", Blend::Alpha, false);
}

Material& Glow() {
    return Plain("Glow", Blend::Additive, false);
}

Material& GlowSpot() {
    Material& material = Plain("GlowSpot", Blend::Additive, false);
    material.Values.Slot().Texture = SpotTexture();
    return material;
}

}  // namespace sample::materials
