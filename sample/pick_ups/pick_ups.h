#pragma once

#include "sample/prelude.h"

namespace sample {

/// The pick-up manager with a template for everything that can drop, the respawn points of weapons and supplies on
/// the square, and the collections all over the city.
void AddPickUps(Object& managers);
/// Only the pick-up manager and its templates, for a scene where bodies drop things but nothing lies about.
void AddPickUpManager(Object& managers);

}  // namespace sample
