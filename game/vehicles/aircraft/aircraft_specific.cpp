/*
 * Registers the animator and the getting-out time with reflection, on top of the base type's
 * fields; the aircraft's controller uses both while leaving.
 */
#include "game/vehicles/aircraft/aircraft_specific.h"

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(AircraftSpecific);

void AircraftSpecific::Describe(Description<AircraftSpecific>& type) {
    type.Extends<VehicleSpecific>()
        .Field("CarAnimator", &AircraftSpecific::CarAnimator)
        .Field("GetOutAnimationTime", &AircraftSpecific::GetOutAnimationTime);
}

}  // namespace game
