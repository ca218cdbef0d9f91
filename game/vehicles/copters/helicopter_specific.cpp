/*
 * Describes the cabin animator and the get-out time to the engine's reflection, in addition to the
 * fields that VehicleSpecific describes.
 */
#include "game/vehicles/copters/helicopter_specific.h"

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(HelicopterSpecific);

void HelicopterSpecific::Describe(Description<HelicopterSpecific>& type) {
    type.Extends<VehicleSpecific>()
        .Field("CabinAnimator", &HelicopterSpecific::CabinAnimator)
        .Field("GetOutAnimationTime", &HelicopterSpecific::GetOutAnimationTime);
}

}  // namespace game
