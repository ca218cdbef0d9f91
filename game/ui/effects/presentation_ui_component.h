#pragma once

#include "engine/math/curve.h"
#include "engine/scene/asset.h"
#include "game/prelude.h"

namespace engine {
class FadeGroup;
}

namespace game {

/// How an element fades and slides in: shared by the elements of a page.
class PresentationConfig : public engine::Asset {
public:
    enum class MoveAxis { X, Y };

    struct Configuration {
        engine::Curve alphaCurve = engine::Curve::Linear(0, 0, 1, 1);
        float animationSpeed = 1;  ///< progress a second
        MoveAxis axis = MoveAxis::X;
        float deltaPosition = 0;  ///< how far from its place the element starts, in units

        static void Describe(Description<Configuration>& type);
    };

    Configuration config;

    void IncreaseAnimationProgress(float deltaTime, float& progress) const {
        progress += config.animationSpeed * deltaTime;
    }
    void DecreaseAnimationProgress(float deltaTime, float& progress) const {
        progress -= config.animationSpeed * deltaTime;
    }
    float EvaluateAnimation(float t) const { return config.alphaCurve.Evaluate(t); }
    float DeltaPosition() const { return config.deltaPosition; }
    MoveAxis Axis() const { return config.axis; }

    static void Describe(Description<PresentationConfig>& type);
};

/// Fades and slides an element in each time it is shown, on real time, after an optional delay.
class PresentationUIComponent : public Component {
public:
    Ref<engine::FadeGroup> m_AnimationTarget;  ///< the one on the object when not set
    Ref<PresentationConfig> m_Config;

    /// Set after showing the element, to stagger it behind others.
    void SetActivationDelay(float seconds) { m_Delay = seconds; }

    static void Describe(Description<PresentationUIComponent>& type);

private:
    void OnCreate() override { restPosition_ = Host().LocalPosition(); }
    void OnEnable() override;
    void OnFrame() override;

    float m_AnimationProgress = 0;
    float m_Delay = 0;  ///< seconds
    /// Where the element was placed: it slides in to there, so that one placed off its parent's middle stays so.
    Vec3 restPosition_;
};

}  // namespace game
