/*
 * Declares a car that lends itself a detailed model while a door is open, and a variant for
 * transforming robots that has no enter or exit animation. The door model, its lock and its
 * closing routine belong together: OpenVehicleDoor sets all three, and the model's return clears
 * the lock and the reference.
 */
#pragma once

#include "game/vehicles/drivable_vehicle.h"

namespace engine {
class Wheel;
}

namespace game {

/// The body of a four-wheeled car.
class DrivableCar : public DrivableVehicle {
public:
    bool HasEnterAnim = true;
    bool HasExitAnim = true;

    void DeInit() override;
    void Drag(const engine::RayHit& raycastHit, engine::Body& source) override;
    bool HasEnterAnimation() const override { return HasEnterAnim; }
    bool HasExitAnimation() const override { return HasExitAnim; }
    // Adds the door lock and deep water to the base class's own conditions.
    bool IsAbleToEnter() const override;
    void Drive(Player& driver) override;
    /// Works against roll, like an anti-roll bar.
    void ApplyStabilization(float force) override;
    void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) override;

    static void Describe(Description<DrivableCar>& type);

protected:
    void OnCreate() override;
    void CheckLocationOnGround() override;

private:
    Routine CloseDoorAfter(float seconds);
    void OnDoorModelReturned();
    void ReturnDoorModel();

    // Filled once in OnCreate, inactive wheels included.
    std::vector<Ref<engine::Wheel>> wheels;
    Ref<VehicleSpecific> vehicleSpecific;  ///< shown while a door is open
    // Bars entry for the first half of the door's time.
    bool whileDoorOpenLock = false;
    engine::RoutineHandle doorClosing_;
};

/// The car form of a transforming robot.
class DrivableCarForTransformer : public DrivableCar {
public:
    void Init() override { Prepare(false); }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    // Skips the door lock, the water test and the base class's conditions.
    bool IsAbleToEnter() const override { return true; }

private:
    void OnStep() override;
};

}  // namespace game
