#pragma once

#include <string>
#include <vector>

#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace game {

class ButtonHandler;
class JoyPad;
class TouchPad;

/// The attack button: while it is held, its buttons are down and the aim pad on its object replaces the look pad.
class LookControlsSwitcher : public Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    Ref<game::TouchPad> TouchPad;  ///< when not set, the one under this object's parent
    std::vector<std::string> InputButtons{"Aim", "Fire"};

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer&) override { Release(); }

    static void Describe(Description<LookControlsSwitcher>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { Release(); }
    void OnAppPause(bool) override { Release(); }

    void Require(bool found, std::string_view complaint);
    void Release();

    Ref<JoyPad> joyPad_;
    Ref<ButtonHandler> buttonHandler_;
    bool held_ = false;
};

}  // namespace game
