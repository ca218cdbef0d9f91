/*
 * Registers both panel classes and describes ControlsType, by which the manager indexes its
 * panels.
 */
#include "game/camera_input/controls/control_panel.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(ControlPanel);
ENGINE_TYPE(SubPanel);

void ControlPanel::Describe(Description<ControlPanel>& type) {
    type.Field("ControlsType", &ControlPanel::ControlsType);
}

}  // namespace game
