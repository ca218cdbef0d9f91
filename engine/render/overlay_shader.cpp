/*
 * Maps a material's named values onto the constants of an overlay effect. The chosen finish
 * decides which values are read and which slots of A and B they fill; no finish leaves both as
 * they start.
 */
#include "engine/render/overlay_shader.h"

#include "engine/reflect/description.h"
#include "engine/render/material_values.h"

namespace engine {

ENGINE_TYPE(OverlayShader);

void OverlayShader::Describe(Description<OverlayShader>& type) {
    type.Field("Finish", &OverlayShader::Finish);
}

OverlayEffect OverlayShader::EffectOf(const MaterialValues& values) const {
    OverlayEffect effect{.Finish = Finish};
    switch (Finish) {
        case OverlayFinish::None: break;
        case OverlayFinish::Shine:
            effect.A = {values.GetFloat(kShineLocation), values.GetFloat(kShineWidth), values.GetFloat(kEmissionGain),
                        0};
            break;
        case OverlayFinish::Grey: effect.A.x = values.GetFloat(kMixFactor); break;
        case OverlayFinish::LightSweep:
            // With no cosine in the material it falls back to 1, and the tiling falls back to (1,
            // 1) with a zero offset.
            effect.A = {values.GetFloat(kBrightness), values.GetFloat(kCosAngle, 1), values.GetFloat(kSinAngle), 0};
            effect.B = values.GetVector(kLightTilingOffset, {1, 1, 0, 0});
            break;
        case OverlayFinish::Sweep:
            effect.A = {values.GetFloat(kSweepTime), values.GetFloat(kSweepWidth), kSweepBrightness, 0};
            break;
    }
    return effect;
}

}  // namespace engine
