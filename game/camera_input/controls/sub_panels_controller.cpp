/*
 * Switches between sub-panels: the shown one is deactivated and gets OnClose before the chosen one
 * is activated and gets OnOpen.
 */
#include "game/camera_input/controls/sub_panels_controller.h"

#include "engine/base/checked.h"
#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(SubPanelsController);

void SubPanelsController::Describe(Description<SubPanelsController>& type) {
    type.Extends<ControlPanel>().Field("ControlPanels", &SubPanelsController::ControlPanels);
}

void SubPanelsController::OpenSubPanel(int index) {
    if (index == currentPanelIndex_ || !engine::IsValidIndex(ControlPanels, index)) return;
    // A valid index means that the list is not empty, so the initial 0 has an entry here even
    // before the first switch.
    Object& closing = *ControlPanels[currentPanelIndex_];
    closing.SetActive(false);
    if (const auto panel = closing.Find<ControlPanel>()) panel->OnClose();

    Object& opening = *ControlPanels[index];
    opening.SetActive(true);
    if (const auto panel = opening.Find<ControlPanel>()) panel->OnOpen();
    currentPanelIndex_ = index;
}

}  // namespace game
