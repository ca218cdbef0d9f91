#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class SoundClip;
}

namespace game {

/// The engine sounds of a vehicle.
struct VehicleSound {
    Ref<engine::SoundClip> GearShiftSound;
    std::vector<Ref<engine::SoundClip>> EngineSounds;  ///< by gear

    static void Describe(Description<VehicleSound>& type);
};

}  // namespace game
