#pragma once

#include "game/prelude.h"

namespace game {

class MenuPanelManager;

/// Sends a player whose device has not been measured from the menu to the benchmark scene, which its own
/// scene loader names.
class PerformanceDetectingManager : public Component {
public:
    Ref<game::MenuPanelManager> MenuPanelManager;

    static void Describe(Description<PerformanceDetectingManager>& type);

private:
    void OnStart() override;
};

}  // namespace game
