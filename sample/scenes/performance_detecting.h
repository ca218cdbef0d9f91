#pragma once

#include "sample/prelude.h"

namespace sample {

/// The device benchmark that a first start runs before the menu.
void BuildPerformanceDetectingScene();

/// Where the note on a change of the graphics settings hides the least: either way below the pages' rows and buttons.
enum class WaitingPanelPlace {
    Corner,          ///< over the menus, beside the banner
    BetweenButtons,  ///< over the HUD in play, just above the banner
};

/// The note that covers a change of the graphics settings, over everything on the canvas.
void AddWaitingPanel(Object& canvas, WaitingPanelPlace place);

}  // namespace sample
