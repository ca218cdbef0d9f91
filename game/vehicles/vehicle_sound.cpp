/*
 * Registers a vehicle's gear shift clip and its list of engine clips with the reflection system.
 */
#include "game/vehicles/vehicle_sound.h"

#include "engine/audio/sound_clip.h"
#include "engine/reflect/description.h"

namespace game {

void VehicleSound::Describe(Description<VehicleSound>& type) {
    type.Field("GearShiftSound", &VehicleSound::GearShiftSound).Field("EngineSounds", &VehicleSound::EngineSounds);
}

}  // namespace game
