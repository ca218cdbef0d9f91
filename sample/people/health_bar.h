#pragma once

#include "sample/prelude.h"

namespace game {
class CharacterStat;
}

namespace sample {

/// Floats a bar over a person's head that shows the stat while it is neither full nor empty.
void AddHealthBar(Object& person, game::CharacterStat& health);

}  // namespace sample
