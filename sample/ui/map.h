#pragma once

#include "sample/prelude.h"

namespace sample::ui {

/// Adds the map camera over a picture of the city, the small map on the HUD, the full map's page (switched off) and
/// the marks of the city's landmarks. The city, the hero, the game camera and the HUD must be there already.
void AddMap(const Object& city);

}  // namespace sample::ui
