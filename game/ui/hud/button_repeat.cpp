/*
 * Runs the first delay and the later repeats off one timestamp and one test. A press sets the
 * timestamp to now; each repeat sets it back just far enough for the test to pass again after the
 * curve's interval.
 */
#include "game/ui/hud/button_repeat.h"

#include "engine/reflect/description.h"
#include "engine/ui/button.h"

namespace game {

ENGINE_TYPE(ButtonRepeat);

void ButtonRepeat::Describe(Description<ButtonRepeat>& type) {
    type.Field("m_repeatDelay", &ButtonRepeat::m_repeatDelay)
        .Field("m_RepeatRetriggerIntervalCurve", &ButtonRepeat::m_RepeatRetriggerIntervalCurve);
}

void ButtonRepeat::OnCreate() {
    m_button = Host().Find<engine::Button>();
}

void ButtonRepeat::OnPointerDown(const engine::Pointer&) {
    held_ = true;
    m_lastTrigger = Time::RealNow();
    repeatActivetime = 0;
}

void ButtonRepeat::OnPointerUp(const engine::Pointer&) {
    held_ = false;
    m_lastTrigger = 0;
    repeatActivetime = 0;
}

void ButtonRepeat::OnFrame() {
    if (!held_ || !m_button) return;
    const float now = Time::RealNow();
    // With a delay of 1 and an interval of 0.25, a repeat puts m_lastTrigger 0.75 in the past, so
    // this passes again 0.25 seconds later.
    if (now - m_lastTrigger < m_repeatDelay) return;
    // The next repeat comes one interval of the curve after this one.
    m_lastTrigger = now - (m_repeatDelay - m_RepeatRetriggerIntervalCurve.Evaluate(repeatActivetime));
    m_button->Click();
    repeatActivetime += Time::RealDelta();
}

}  // namespace game
