#pragma once

#include "sample/ui/widgets.h"

namespace sample::ui {

/// Makes "UI/Canvas" with the sound of its buttons, and gives the canvas.
Object& AddUiRoot();

}  // namespace sample::ui
