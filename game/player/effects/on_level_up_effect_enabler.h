#pragma once

#include "game/prelude.h"

namespace game {

/// Shows an effect when the player gains a level on foot. The effect hides itself.
class OnLevelUpEffectEnabler : public Component {
public:
    Ref<Object> Effect;

    static void Describe(Description<OnLevelUpEffectEnabler>& type);

private:
    void OnCreate() override;
    void ShowEffect();
};

}  // namespace game
