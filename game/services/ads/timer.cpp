/*
 * Adds up game time frame by frame and opens the pop-up once the configured time is reached.
 */
#include "game/services/ads/timer.h"

#include "engine/reflect/description.h"
#include "game/events/tutorial_gate.h"
#include "game/services/remote_config_control.h"

namespace game {

ENGINE_TYPE(Timer);

void Timer::Describe(Description<Timer>& type) {
    type.Field("PopupAds", &Timer::PopupAds).Field("timerIsRunning", &Timer::timerIsRunning);
}

void Timer::ResetTime(bool run, float value) {
    const TutorialGate& tutorial = *TutorialGate::Instance();
    timeRemaining = value;
    // A refused request is not remembered: someone must ask again after the tutorial.
    timerIsRunning = run && tutorial.TutorialFinished() && tutorial.ShowedShopPanel();
}

void Timer::OnFrame() {
    if (!timerIsRunning) return;
    if (timeRemaining < static_cast<float>(RemoteConfigControl::Instance()->time_showPopup)) {
        timeRemaining += Time::Delta();
        return;
    }
    // Stopping first keeps the next frame from opening the pop-up again.
    ResetTime(false, 0);
    PopupAds->SetActive(true);
}

}  // namespace game
