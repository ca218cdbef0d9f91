// The mission bosses: their bodies, their attacks and the graphs that drive them.
#pragma once

#include "sample/prelude.h"

namespace game {
class SelectPlayerTransformDecision;
}

namespace sample {

enum class BossKind {
    Brute,   ///< smashes the ground close up, and fires a ring of bolts from afar
    Gunner,  ///< smashes close up, and fires rockets from afar
};

/// The boss's template: a big body in its own colours, which the mission sets up once it is placed.
Object& BossTemplate(BossKind kind);

/// The decision through which every boss's graph learns where the hero is.
game::SelectPlayerTransformDecision& BossTargetDecision();

}  // namespace sample
