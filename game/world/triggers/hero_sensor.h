#pragma once

#include "game/prelude.h"

namespace game {

/// The trigger around the hero, by which pick-ups and trigger points know that the hero reached them. The player's
/// character sensor is one, with reactions of its own.
class HeroSensor : public Component {};

}  // namespace game
