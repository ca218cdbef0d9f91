#pragma once

#include "sample/prelude.h"

namespace sample::ui {

/// Writes the app's version in the page's bottom right corner.
void AddVersionLabel(Object& page);

}  // namespace sample::ui
