// The turning ring that says the game is busy.
#pragma once

#include "sample/ui/widgets.h"

namespace sample::ui {

/// Adds it to the parent, turning on real time for as long as it is shown.
Image& AddSpinner(Object& parent, const Area& area);

}  // namespace sample::ui
