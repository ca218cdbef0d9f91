#pragma once

#include "engine/render/overlay.h"
#include "engine/scene/asset.h"

namespace engine {

class MaterialValues;

/// A shader of the overlay, which a material names to lay a finish over a UI graphic. The finish reads the
/// material's values by these names.
class OverlayShader : public Asset {
public:
    static constexpr std::string_view kShineLocation = "_ShineLocation";
    static constexpr std::string_view kShineWidth = "_ShineWidth";
    static constexpr std::string_view kEmissionGain = "_EmissionGain";
    static constexpr std::string_view kMixFactor = "_MixFactor";
    static constexpr std::string_view kBrightness = "_Brightness";
    static constexpr std::string_view kCosAngle = "_CosAngle";
    static constexpr std::string_view kSinAngle = "_SinAngle";
    static constexpr std::string_view kLightTilingOffset = "_LightTilingOffset";
    static constexpr std::string_view kSweepTime = "_TimeController";
    static constexpr std::string_view kSweepWidth = "_Width";
    /// How bright a sweep's band is; its material names only where the band is and how wide.
    static constexpr float kSweepBrightness = 0.7f;

    OverlayFinish Finish = OverlayFinish::None;

    /// Whether the overlay can draw it; one that names no finish cannot.
    bool IsSupported() const { return Finish != OverlayFinish::None; }
    OverlayEffect EffectOf(const MaterialValues& values) const;

    static void Describe(Description<OverlayShader>& type);
};

}  // namespace engine
