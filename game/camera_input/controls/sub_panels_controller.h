#pragma once

#include <vector>

#include "game/camera_input/controls/control_panel.h"

namespace game {

/// A panel that shows one of several sub-panels, and remembers which while it is closed.
class SubPanelsController : public ControlPanel {
public:
    std::vector<Ref<Object>> ControlPanels;  ///< content has the first one active

    /// An index without a sub-panel changes nothing.
    void OpenSubPanel(int index);

    static void Describe(Description<SubPanelsController>& type);

private:
    int currentPanelIndex_ = 0;
};

}  // namespace game
