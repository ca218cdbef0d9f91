#pragma once

#include "sample/prelude.h"

namespace sample::ui {

/// Two properties for sale, their marks on the map, the panel that a mark opens, the server clock behind their
/// income and the black screen that hides a teleport.
void AddProperties();

}  // namespace sample::ui
