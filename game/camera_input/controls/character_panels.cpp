/*
 * Switches a character panel's controls as it opens and closes. The template bodies are kept here,
 * so each base class needs an explicit instantiation below; the header declares both as extern.
 */
#include "game/camera_input/controls/character_panels.h"

#include "engine/reflect/description.h"
#include "game/camera_input/widgets/joy_pad.h"
#include "game/camera_input/widgets/joystick.h"
#include "game/camera_input/widgets/touch_pad.h"

namespace game {

template <class Panel>
void CharacterControls<Panel>::Describe(Description<CharacterControls>& type) {
    type.template Extends<Panel>()
        .Field("AimJoystick", &CharacterControls::AimJoystick)
        .Field("RotatePad", &CharacterControls::RotatePad)
        .Field("MoveJoystick", &CharacterControls::MoveJoystick);
}

template <class Panel>
void CharacterControls<Panel>::SetControlsEnabled(bool enabled) {
    // Ignores the argument, so opening a panel also resets an aim pad that was left enabled.
    AimJoystick->SetEnabled(false);
    RotatePad->SetEnabled(enabled);
    MoveJoystick->SetEnabled(enabled);
}

template class CharacterControls<ControlPanel>;
template class CharacterControls<SubPanel>;

ENGINE_TYPE(CharacterControlPanel);
ENGINE_TYPE(CharacterFlyControlPanel);
ENGINE_TYPE(SubCharacterPanel);

}  // namespace game
