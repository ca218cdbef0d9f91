/*
 * Fades a group in while its object slides to its rest position, on real time. Enabling resets the
 * progress and hides the target; OnFrame first uses up any delay, then lets the config advance the
 * progress and turn it into one value that sets both alpha and distance.
 */
#include "game/ui/effects/presentation_ui_component.h"

#include "engine/reflect/description.h"
#include "engine/ui/groups.h"

namespace game {

ENGINE_TYPE(PresentationConfig);
ENGINE_TYPE(PresentationConfig::Configuration);
ENGINE_TYPE(PresentationUIComponent);

void PresentationConfig::Configuration::Describe(Description<Configuration>& type) {
    type.Field("alphaCurve", &Configuration::alphaCurve)
        .Field("animationSpeed", &Configuration::animationSpeed)
        .Field("axis", &Configuration::axis)
        .Field("deltaPosition", &Configuration::deltaPosition);
}

void PresentationConfig::Describe(Description<PresentationConfig>& type) {
    type.Field("config", &PresentationConfig::config);
}

void PresentationUIComponent::Describe(Description<PresentationUIComponent>& type) {
    type.Field("m_AnimationTarget", &PresentationUIComponent::m_AnimationTarget)
        .Field("m_Config", &PresentationUIComponent::m_Config)
        .Method("SetActivationDelay", &PresentationUIComponent::SetActivationDelay);
}

void PresentationUIComponent::OnEnable() {
    if (!m_AnimationTarget) m_AnimationTarget = Host().Find<engine::FadeGroup>();
    m_AnimationProgress = 0;
    // A delay set before enabling is lost here, so it has to be set afterwards.
    m_Delay = 0;
    // Without a config OnFrame returns early, and the target stays at this zero.
    if (m_AnimationTarget) m_AnimationTarget->Alpha = 0;
}

void PresentationUIComponent::OnFrame() {
    if (!m_AnimationTarget || !m_Config) return;
    const float dt = engine::Time::RealDelta();
    if (m_Delay > 0) {
        m_Delay -= dt;
        m_AnimationTarget->Alpha = 0;
        // The frame that uses up the delay is still hidden; the animation starts on the next one.
        return;
    }
    // Tested before the step, so the frame that carries the progress past 1 still writes its pose.
    if (m_AnimationProgress > 1) return;
    m_Config->IncreaseAnimationProgress(dt, m_AnimationProgress);
    const float v = m_Config->EvaluateAnimation(m_AnimationProgress);
    m_AnimationTarget->Alpha = v;
    // A value of 0 is the full distance away and 1 is at rest; 0.75 with a delta of 100 leaves 25
    // units.
    const float away = (1 - v) * m_Config->DeltaPosition();
    // Set from the rest position rather than added to the current one, so no error builds up over
    // frames.
    Host().SetLocalPosition(
        restPosition_ + (m_Config->Axis() == PresentationConfig::MoveAxis::X ? Vec3{away, 0, 0} : Vec3{0, away, 0}));
}

}  // namespace game
