#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
}

namespace game {

/// A button that gives free gems.
class FreeMoneyManager : public Component {
public:
    bool ByGems = false;
    Ref<Object> MoneyButton;

    virtual void ButtonClick();

    static void Describe(Description<FreeMoneyManager>& type);
};

/// A free-money button that pays nothing itself, and goes out of use once pressed.
class FreeMoneyManagerImproved : public FreeMoneyManager {
public:
    /// Hides the button, rather than only making it unusable.
    bool HideOnDeactivate = false;

    void ButtonClick() override;

    static void Describe(Description<FreeMoneyManagerImproved>& type);

private:
    void OnCreate() override;

    Ref<engine::Button> button;
};

}  // namespace game
