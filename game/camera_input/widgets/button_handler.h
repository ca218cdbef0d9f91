#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

/// Presses and releases virtual buttons by name for an on-screen control.
class ButtonHandler : public Component {
public:
    void SetDownState(std::string name);
    void SetUpState(const std::string& name);

    static void Describe(Description<ButtonHandler>& type);

private:
    /// A control that is hidden under the finger hears of no release.
    void OnDisable() override;

    std::string heldName_;
};

}  // namespace game
