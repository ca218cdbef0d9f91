/*
 * Sorts a two-wheeler's wheels into front and rear and treats them as a pair in which either may
 * be missing.
 */
#include "game/vehicles/bikes/bike_wheels.h"

#include "engine/physics/wheel.h"

namespace game {

BikeWheels BikeWheels::Sort(const std::vector<Ref<engine::Wheel>>& wheels, const Ref<engine::Wheel>& steered) {
    BikeWheels sorted;
    // With no steered wheel given, real wheels all land in Rear, where the last one wins.
    for (const Ref<engine::Wheel>& wheel : wheels) (wheel == steered ? sorted.Front : sorted.Rear) = wheel;
    return sorted;
}

bool BikeWheels::AnyGrounded() const {
    return (Front && Front->IsGrounded()) || (Rear && Rear->IsGrounded());
}

void BikeWheels::Release(float brake) const {
    if (Rear) Rear->SetMotorTorque(0);
    for (const Ref<engine::Wheel>& wheel : {Front, Rear}) {
        if (wheel) wheel->SetBrakeTorque(brake);
    }
}

}  // namespace game
