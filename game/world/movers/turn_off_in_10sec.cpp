/*
 * Counts down from each enabling and then switches the object off, which leaves the next enabling
 * to start the count afresh.
 */
#include "game/world/movers/turn_off_in_10sec.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(TurnOffIn10sec);

void TurnOffIn10sec::Describe(Description<TurnOffIn10sec>& type) {
    type.Field("timeDelay", &TurnOffIn10sec::timeDelay);
}

void TurnOffIn10sec::OnEnable() {
    timer = timeDelay;
    isTimerOn = true;
}

void TurnOffIn10sec::OnFrame() {
    if (!isTimerOn) return;
    timer -= Time::Delta();
    // A delay of zero or less ends on the first frame.
    if (timer > 0) return;
    isTimerOn = false;
    timer = timeDelay;
    Host().SetActive(false);
}

}  // namespace game
