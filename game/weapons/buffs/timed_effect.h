#pragma once

#include "game/prelude.h"

namespace game {

/// What buffs and visual effects share: they run from their start until their duration is up.
class TimedEffect : public Component {
public:
    float EffectDuration = 5;        ///< seconds; with 0 it never stops by itself
    bool StackableDuration = false;  ///< a restart adds to the time left, and does not begin it anew

    bool IsActive() const { return effectIsActive; }

    virtual void StartEffect();
    virtual void StopEffect();

    static void Describe(Description<TimedEffect>& type);

protected:
    void OnStep() override { CheckAutoStop(); }

    bool effectIsActive = false;

private:
    void CheckAutoStop();

    float timeToStop = 0;  ///< game time; 0 when it is not armed
};

}  // namespace game
