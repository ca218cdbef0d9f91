#pragma once

#include "game/prelude.h"

namespace engine {
class Widget;
}

namespace game {

class Joystick;

/// Offers to keep sprinting once the stick has been held forward for a while, and does so when it is let go.
class AutoRunManager : public Component {
public:
    Ref<Object> LockAutoRun;      ///< shown while running
    Ref<Object> sprintButton;     ///< shown while offering
    Ref<engine::Widget> AutoRun;  ///< holds the two
    Ref<Joystick> joystick;

    /// The first one created; empty in a scene without one.
    static Ref<AutoRunManager> Instance();

    void SuggestAutoRun();
    void StopSuggestAutoRun();
    void ActionAutoRun();
    void StopAutoRun();

    /// From the offer until the run ends.
    bool IsConfirmed() const { return confirmAutoRun_; }
    bool IsRunning() const { return autoRun_; }

    static void Describe(Description<AutoRunManager>& type);

private:
    void OnCreate() override;
    void OnDisable() override;

    Routine OfferSoon();

    engine::RoutineHandle offer_;
    bool confirmAutoRun_ = false;
    bool autoRun_ = false;
};

}  // namespace game
