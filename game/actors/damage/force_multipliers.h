#pragma once

#include "engine/reflect/type_fwd.h"

namespace game {

/// How hard a kick or a blast throws each kind of target.
struct ForceMultipliers {
    float car = 2;
    float motorcycle = 1.5f;
    float human = 5;
    float ragdoll = 5;
    float PDO = 1.5f;  ///< props that turn physical
    float hevyVehicle = 0.3f;

    static void Describe(engine::Description<ForceMultipliers>& type);
};

}  // namespace game
