#pragma once

#include "game/prelude.h"

namespace game {

/// A pose in the world that a mission names: where something stands and which way it faces.
struct MissionPoint {
    Vec3 position;
    Quat rotation;

    static void Describe(Description<MissionPoint>& type);
};

}  // namespace game
