#pragma once

#include "sample/prelude.h"

namespace sample {

/// The device benchmark that a first start runs before the menu.
void BuildPerformanceDetectingScene();

/// The note that covers a change of the graphics settings, over everything on the canvas.
void AddWaitingPanel(Object& canvas);

}  // namespace sample
