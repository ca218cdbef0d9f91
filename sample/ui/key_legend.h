#pragma once

#include "sample/prelude.h"

namespace sample::ui {

/// A card that lists the keys, that far from the middle of a page.
void AddKeyLegend(Object& page, Vec2 offset = {});

}  // namespace sample::ui
