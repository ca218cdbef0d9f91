/*
 * Drives the values of a light material from a routine that runs while the component is enabled.
 * Sweep turns game time into a position from 0 to 1, and Apply turns that position into
 * brightness, angle and texture offset.
 */
#include "game/ui/effects/button_lighting_effect.h"

#include "engine/reflect/description.h"
#include "engine/render/material.h"
#include "engine/render/overlay_shader.h"

namespace game {

ENGINE_TYPE(ButtonLightingEffect);

void ButtonLightingEffect::Describe(Description<ButtonLightingEffect>& type) {
    type.Field("material", &ButtonLightingEffect::material)
        .Field("angle", &ButtonLightingEffect::angle)
        .Field("brightness", &ButtonLightingEffect::brightness)
        .Field("scaleX", &ButtonLightingEffect::scaleX)
        .Field("scaleY", &ButtonLightingEffect::scaleY)
        .Field("startOffset", &ButtonLightingEffect::startOffset)
        .Field("endOffset", &ButtonLightingEffect::endOffset)
        .Field("duration", &ButtonLightingEffect::duration)
        .Field("delay", &ButtonLightingEffect::delay)
        .Field("offsetCurve", &ButtonLightingEffect::offsetCurve)
        .Field("brightCurve", &ButtonLightingEffect::brightCurve);
}

// The delay is waited once per enabling, not between sweeps. The lower bound on duration avoids a
// division by zero: a zero duration just jumps from 0 to 1.
Routine ButtonLightingEffect::Sweep() {
    co_await engine::Seconds(delay);
    for (;;) {
        // Each sweep starts again at its beginning, with no pause between them.
        for (float t = 0; t < 1; t += engine::Time::Delta() / std::max(duration, 1e-3f)) {
            Apply(t);
            co_await engine::NextFrame();
        }
        // The loop leaves as soon as t reaches 1, so the end is drawn here. Steps of 0.3 draw 0,
        // 0.3, 0.6 and 0.9, then this 1.
        Apply(1);
        co_await engine::NextFrame();
    }
}

void ButtonLightingEffect::Apply(float t) const {
    if (!material) return;
    engine::MaterialValues& values = material->Values;
    const float radians = engine::ToRadians(static_cast<float>(angle));
    // The clamp keeps the band between the two offsets even if the curve overshoots; the
    // brightness curve below is not limited.
    const Vec2 offset = startOffset + (endOffset - startOffset) * std::clamp(offsetCurve.Evaluate(t), 0.f, 1.f);
    values.SetFloat(engine::OverlayShader::kBrightness, brightness * brightCurve.Evaluate(t));
    values.SetFloat(engine::OverlayShader::kCosAngle, std::cos(radians));
    values.SetFloat(engine::OverlayShader::kSinAngle, std::sin(radians));
    values.SetVector(engine::OverlayShader::kLightTilingOffset, {scaleX, scaleY, offset.x, offset.y});
}

}  // namespace game
