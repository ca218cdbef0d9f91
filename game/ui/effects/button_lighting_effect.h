#pragma once

#include "engine/math/curve.h"
#include "engine/scene/routine.h"
#include "game/prelude.h"

namespace engine {
class Material;
}

namespace game {

/// Sweeps a band of light across a button, again and again, through the values of its light material.
class ButtonLightingEffect : public Component {
public:
    Ref<engine::Material> material;
    int angle = 0;  ///< degrees
    float brightness = 1;
    float scaleX = 1;
    float scaleY = 1;
    Vec2 startOffset, endOffset;
    float duration = 1;  ///< seconds of game time a sweep takes
    float delay = 0;     ///< seconds before the first
    engine::Curve offsetCurve = engine::Curve::Linear(0, 0, 1, 1);
    engine::Curve brightCurve = engine::Curve::Linear(0, 0, 1, 1);

    /// Writes the material's values for that point of a sweep, 0 to 1.
    void Apply(float t) const;

    static void Describe(Description<ButtonLightingEffect>& type);

private:
    void OnEnable() override { tween = StartRoutine(Sweep()); }
    void OnDisable() override { tween.Stop(); }
    Routine Sweep();

    engine::RoutineHandle tween;
};

}  // namespace game
