/*
 * Runs one countdown at a time for a quest and writes it to the HUD label. StartCountdown sets the
 * clock and its owner, OnStep lowers it and reports the quest as failed once it has run out, and
 * EndCountdown clears the state and hides the label. The label is rewritten only when the
 * displayed minute or second changes.
 */
#include "game/quests/rewards/qwest_timer_manager.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "game/events/message_feed.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"

namespace game {

ENGINE_TYPE(QwestTimerManager);

void QwestTimerManager::Describe(Description<QwestTimerManager>& type) {
    type.Field("TimerText", &QwestTimerManager::TimerText);
}

Ref<QwestTimerManager> QwestTimerManager::Instance() {
    if (!instance) throw engine::Error("Qwest Timer Manager not found!");
    return instance;
}

std::string QwestTimerManager::FormatTime(float seconds) {
    // For example, 125.7 seconds become 2 minutes and 5 seconds, shown as "02:05".
    const float left = std::max(seconds, 0.0f);  // the last step may overshoot zero
    return fmt::format("{:02}:{:02}", engine::ToInt(std::floor(left / 60)),
                       engine::ToInt(std::floor(std::fmod(left, 60))));
}

void QwestTimerManager::StartCountdown(float timerValue, Ref<Qwest> qwest) {
    currentTimerValue = maxTimerValue = timerValue;
    countdown = true;
    currentQwest = qwest;
    // EndCountdown leaves both at 0, which a countdown starting below one second would match,
    // leaving the label blank.
    displayedMin = displayedSec = -1;  // so that the first value is written
    UpdateDisplayedTime();
    TimerText->Host().SetActive(true);
}

void QwestTimerManager::OnStep() {
    if (!countdown) return;
    if (currentTimerValue > 0) {
        currentTimerValue -= Time::Delta();
        UpdateDisplayedTime();
        return;
    }
    // Reached on the step after the value has dropped to zero or below. The quest is copied first
    // because EndCountdown clears currentQwest, and the clock is already stopped when the failure
    // is reported.
    const Ref<Qwest> runOut = currentQwest;
    EndCountdown();
    if (runOut) {
        if (const Ref<GameEventManager> manager = GameEventManager::instance) manager->QwestFailed(*runOut);
    }
}

void QwestTimerManager::UpdateDisplayedTime() {
    const float left = std::max(currentTimerValue, 0.0f);
    const float minutes = std::floor(left / 60);
    const float seconds = std::floor(std::fmod(left, 60));
    if (minutes == displayedMin && seconds == displayedSec) return;
    displayedMin = minutes;
    displayedSec = seconds;
    TimerText->Text = FormatTime(left);
}

void QwestTimerManager::EndCountdown() {
    countdown = false;
    TimerText->Text.clear();
    TimerText->Host().SetActive(false);
    currentTimerValue = 0;
    currentQwest = nullptr;
    displayedMin = displayedSec = 0;
}

void QwestTimerManager::AddAdditionalTimeOfProcentMaxTime(float procent) {
    // The argument is a fraction despite its name: 0.25 of a 120 second countdown adds 30 seconds.
    // maxTimerValue stays unchanged, so repeated bonuses do not compound.
    const float added = maxTimerValue * procent;
    currentTimerValue += added;
    MessageFeed::Tell(MessageType::AddQuestTime, fmt::format("{}", engine::ToInt(std::trunc(added))));
}

void QwestTimerManager::QwestCanceled(Ref<Qwest> qwest) {
    if (countdown && currentQwest == qwest) EndCountdown();
}

}  // namespace game
