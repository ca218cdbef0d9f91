#pragma once

#include "sample/prelude.h"

namespace sample {

/// The deck of the first game, the tutorial's texts, gifts and skip button, the hand-over's fade, camera and car,
/// all handed to the start of the game.
void AddTutorial(Object& world);

}  // namespace sample
