#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// Lets the Enter key click the button on its object. Of all that are enabled, the newest answers.
class MainButton : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Ref<engine::Button> button_;
};

}  // namespace game
