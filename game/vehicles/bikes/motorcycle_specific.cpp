/*
 * Registers the motorcycle's model data and lists its fields by name on top of those of
 * CarSpecific, which MotorcycleController reads during Init.
 */
#include "game/vehicles/bikes/motorcycle_specific.h"

#include "engine/reflect/description.h"
#include "game/vehicles/bikes/motorcicle_hands_position_controller.h"

namespace game {

ENGINE_TYPE(MotorcycleSpecific);

// Both angles start at 30 degrees where nothing sets them.
void MotorcycleSpecific::Describe(Description<MotorcycleSpecific>& type) {
    type.Extends<CarSpecific>()
        .Field("DriverModel", &MotorcycleSpecific::DriverModel)
        .Field("Helm", &MotorcycleSpecific::Helm)
        .Field("HelmAngle", &MotorcycleSpecific::HelmAngle)
        .Field("FrontWheelPoint", &MotorcycleSpecific::FrontWheelPoint)
        .Field("HandsController", &MotorcycleSpecific::HandsController)
        .Field("MaxLeanAngle", &MotorcycleSpecific::MaxLeanAngle);
}

}  // namespace game
