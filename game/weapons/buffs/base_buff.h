#pragma once

#include "game/weapons/buffs/timed_effect.h"

namespace game {

class BaseFX;

/// A timed effect that gains a stack at each start, and loses them all when it stops.
class BaseBuff : public TimedEffect {
public:
    int MaxStacks = 1;
    Ref<BaseFX> VFX;  ///< optional; it runs as long as the buff

    void StartEffect() override;
    void StopEffect() override;

    static void Describe(Description<BaseBuff>& type);

protected:
    void OnStart() override;

    virtual void AddStackEffect() {}
    virtual void ClearStacksEffects() {}

    int currStacks = 0;
};

}  // namespace game
