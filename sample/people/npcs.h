#pragma once

#include <span>

#include "sample/characters/looks.h"
#include "sample/prelude.h"

namespace sample {

enum class NpcRole {
    Civilian,  ///< runs from trouble
    Gangster,  ///< hostile to the hero on sight, with a pistol or a bat
    Officer,   ///< answers any disturbance with a pistol
    Robot,     ///< stands up out of a robot car to fight the hero
};

/// The people who have that role; there is a template for each.
std::span<const Look> LooksOf(NpcRole role);

/// A pooled NPC, with its pivot at its feet.
Object& NpcTemplate(NpcRole role, int lookIndex);
/// The gangster of the first look whom the tutorial has the player fight; its death tells the tutorial.
Object& PracticeNpcTemplate();

}  // namespace sample
