/*
 * Small per-object animations advanced by real time. Three of them look up their target on the
 * same object when enabled and write one value to it each frame, doing nothing if the target is
 * absent. GifAnimator instead runs a routine that changes an image's sprite after each entry's own
 * delay.
 */
#include "game/ui/effects/color_animations.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/ui/effects/ui_sprite_color_base.h"

namespace game {

ENGINE_TYPE(ShineAnimation);
ENGINE_TYPE(BlackWhiteAmimation);
ENGINE_TYPE(UIGradient);
ENGINE_TYPE(GifImage);
ENGINE_TYPE(GifAnimator);

void ShineAnimation::Describe(Description<ShineAnimation>& type) {
    type.Field("animCurve", &ShineAnimation::animCurve).Field("speed", &ShineAnimation::speed);
}

void ShineAnimation::OnEnable() {
    // Each enabling replays the curve from its start.
    t = 0;
    m_UIColorShine = Host().Find<UIColorShine>();
}

void ShineAnimation::OnFrame() {
    // t is not wrapped here, so what happens beyond the last key is up to the curve.
    t += speed * engine::Time::RealDelta();
    if (m_UIColorShine) m_UIColorShine->shinePositon = animCurve.Evaluate(t);
}

void BlackWhiteAmimation::Describe(Description<BlackWhiteAmimation>& type) {
    type.Field("speed", &BlackWhiteAmimation::speed)
        .Field("targetFactor", &BlackWhiteAmimation::targetFactor)
        .Method("SetBlackWhite", &BlackWhiteAmimation::SetBlackWhite);
}

void BlackWhiteAmimation::OnEnable() {
    m_UIColor = Host().Find<UIColorBlackWhite>();
}

void BlackWhiteAmimation::OnFrame() {
    if (!m_UIColor) return;
    float& mix = m_UIColor->mixFactor;
    // Covers a share of the remaining distance each frame. At speed 1 and frames of 0.1 s, a mix
    // going from 0 to 1 reads 0.1, then 0.19. The clamp makes a long frame land on the target
    // instead of passing it.
    mix += (targetFactor - mix) * std::clamp(engine::Time::RealDelta() * speed, 0.f, 1.f);
}

void UIGradient::Describe(Description<UIGradient>& type) {
    type.Field("m_Gradient", &UIGradient::m_Gradient)
        .Field("animCurve", &UIGradient::animCurve)
        .Field("speed", &UIGradient::speed);
}

void UIGradient::OnEnable() {
    t = 0;
    m_Graphic = Host().Find<engine::Graphic>();
}

void UIGradient::OnFrame() {
    t += speed * engine::Time::RealDelta();
    // The curve turns time into a position in the gradient, and the gradient turns that into a
    // colour.
    if (m_Graphic) m_Graphic->Color = m_Gradient.Evaluate(animCurve.Evaluate(t));
}

void GifImage::Describe(Description<GifImage>& type) {
    type.Field("Frame", &GifImage::Frame).Field("Delay", &GifImage::Delay);
}

void GifAnimator::Describe(Description<GifAnimator>& type) {
    type.Field("m_TargetImage", &GifAnimator::m_TargetImage).Field("m_Images", &GifAnimator::m_Images);
}

Routine GifAnimator::SwitchFrame() {
    for (;;) {
        // The loop's iterators live across the wait, so m_Images must not be resized while the
        // routine runs.
        for (const GifImage image : m_Images) {
            if (m_TargetImage) m_TargetImage->Sprite = image.Frame;
            co_await engine::RealSeconds(image.Delay);
        }
        // With an empty list this is the only wait, and without it the outer loop would never hand
        // control back.
        co_await engine::NextFrame();
    }
}

}  // namespace game
