#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// Asks the player, out of stamina or health, to fill it up again for a rewarded video. Play rests while it is open.
class Pn_OutStamina : public Component {
public:
    Ref<engine::Label> contentTxt;
    Ref<engine::Button> GetItBtn;

    /// Words the question for stamina or for health, and sets the button to answer it.
    void SetData(bool isStamina);
    void StaminaFull();
    /// Health has no refill to offer.
    void HPFull() {}

    static void Describe(Description<Pn_OutStamina>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
