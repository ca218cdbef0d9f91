// Components that show and hide objects as the game's state changes.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

/// Hides its models while the player sits in a vehicle.
class HideMe : public Component {
public:
    std::vector<Ref<Object>> Models;

    static void Describe(Description<HideMe>& type);

private:
    void OnFrame() override;

    bool isHiden = false;
};

/// At the end of a fade, which its clip's event marks, switches the fading effect and itself off.
class FadeOutDeactive : public Component {
public:
    Ref<Object> fadeOutEffect;

    void FadeOut();

    static void Describe(Description<FadeOutDeactive>& type);
};

/// While its object is shown, the HUD's button that opens the menu is not.
class EnableObject : public Component {
public:
    static void Describe(Description<EnableObject>&) {}

private:
    void OnEnable() override { ShowMenuButton(false); }
    void OnDisable() override { ShowMenuButton(true); }
    static void ShowMenuButton(bool on);
};

}  // namespace game
