#pragma once

#include "game/prelude.h"

namespace game {

/// Switches its own object off a while after each time it is switched on.
class TurnOffIn10sec : public Component {
public:
    float timeDelay = 5;  ///< seconds
    bool isTimerOn = false;
    float timer = 0;  ///< seconds left

    static void Describe(Description<TurnOffIn10sec>& type);

private:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace game
