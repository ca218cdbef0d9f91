#pragma once

#include <map>

#include "game/camera_input/controls/control_panel.h"

namespace game {

/// Switches between the control panels under it, through the MenuPanelManager on the same object.
class ControlsPanelManager : public Component {
public:
    static Ref<ControlsPanelManager> Instance();

    /// A kind without a panel leaves the open one in place.
    void SwitchPanel(ControlsType type);
    void SwitchSubPanel(ControlsType type, int index);
    /// The panel's object; empty when there is none of that kind.
    Ref<Object> GetControlPanel(ControlsType type);
    Ref<ControlPanel> ActivePanel() const { return activePanel_; }

private:
    void OnCreate() override;

    /// Somebody may switch panels before this component is created.
    void EnsureFirstPanelOpen();
    void CollectPanels();
    ControlPanel& FindFirstPanel() const;

    std::map<ControlsType, Ref<ControlPanel>> panels_;
    Ref<ControlPanel> activePanel_;
};

}  // namespace game
