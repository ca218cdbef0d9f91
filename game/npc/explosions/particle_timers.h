#pragma once

#include "game/prelude.h"

namespace game {

/// Switches its object off a while after it was switched on.
class DelayedDisableObject : public Component {
public:
    float Delay = 0;  ///< seconds

    static void Describe(Description<DelayedDisableObject>& type);

private:
    void OnEnable() override { delayTimer = Delay; }
    void OnFrame() override;

    float delayTimer = 0;
};

/// Times an effect's fade: it waits, and then runs its progress down to zero.
class FadeOutParticles : public Component {
public:
    float DelayBeforeFade = 0;  ///< seconds
    float StartedFadeProgress = 1;

    float Progress() const { return fadeOutProgress; }

    static void Describe(Description<FadeOutParticles>& type);

private:
    void OnEnable() override;
    void OnFrame() override;

    float delayTimer = 0;
    float fadeOutProgress = 0;
};

}  // namespace game
