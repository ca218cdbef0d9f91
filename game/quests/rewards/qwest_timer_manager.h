#pragma once

#include <string>

#include "game/core/bases/scene_instance.h"

namespace engine {
class Label;
}

namespace game {

class Qwest;

/// The HUD's countdown of a timed quest, which fails the quest when it runs out.
class QwestTimerManager : public Component {
public:
    Ref<engine::Label> TimerText;

    /// Throws "Qwest Timer Manager not found!" when the HUD has none.
    static Ref<QwestTimerManager> Instance();
    /// The HUD's countdown, or null when it has none.
    static Ref<QwestTimerManager> Existing() { return instance; }

    /// Replaces a running countdown.
    void StartCountdown(float timerValue, Ref<Qwest> qwest);
    void EndCountdown();
    /// Adds that share of the starting time, and says so in the feed.
    void AddAdditionalTimeOfProcentMaxTime(float procent);
    void AddAdditionalTime(float value) { currentTimerValue += value; }
    /// Ends the countdown when it belongs to that quest.
    void QwestCanceled(Ref<Qwest> qwest);
    void UpdateDisplayedTime();

    bool Counting() const { return countdown; }
    float TimeLeft() const { return currentTimerValue; }
    Ref<Qwest> CurrentQwest() const { return currentQwest; }

    /// The text for so many seconds: minutes and seconds, two digits each.
    static std::string FormatTime(float seconds);

    static void Describe(Description<QwestTimerManager>& type);

    float currentTimerValue = 0;  ///< seconds
    float maxTimerValue = 0;      ///< seconds

private:
    void OnCreate() override { instance = this; }
    void OnStep() override;

    static inline Ref<QwestTimerManager> instance;

    bool countdown = false;
    Ref<Qwest> currentQwest;
    float displayedMin = 0;
    float displayedSec = 0;
};

}  // namespace game
