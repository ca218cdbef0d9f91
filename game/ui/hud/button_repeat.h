#pragma once

#include "engine/math/curve.h"
#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace engine {
class Button;
}

namespace game {

/// Clicks its button again and again while it is held: first after a delay, then at the intervals of a curve over
/// the time that the repeats have run.
class ButtonRepeat : public Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    float m_repeatDelay = 1;  ///< real seconds before the first repeat
    engine::Curve m_RepeatRetriggerIntervalCurve = engine::Curve::Constant(0.25f);  ///< seconds between repeats

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;

    static void Describe(Description<ButtonRepeat>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<engine::Button> m_button;
    bool held_ = false;
    float m_lastTrigger = 0;  ///< real seconds since the start
    float repeatActivetime = 0;
};

}  // namespace game
