#pragma once

#include <vector>

#include "game/vehicles/drivable_vehicle.h"

namespace engine {
class Wheel;
}

namespace game {

class TankGunController;

/// The body of a tank: tracks of road wheels, and a tower that turns on a hinge with the cannon in it.
class DrivableTank : public DrivableVehicle {
public:
    Ref<Object> GunController;  ///< the template of the gun that the driver works; none leaves it unarmed
    std::vector<Ref<Object>> WheelTransformLeft;
    std::vector<Ref<Object>> WheelTransformsRight;
    /// At least three a side.
    std::vector<Ref<engine::Wheel>> WheelCollidersLeft;
    std::vector<Ref<engine::Wheel>> WheelCollidersRight;
    /// Sprockets and idlers that only turn for show, one for each wheel.
    std::vector<Ref<Object>> UselessGearTransformsLeft;
    std::vector<Ref<Object>> UselessGearTransformsRight;
    /// Follow the wheels up and down.
    std::vector<Ref<Object>> TrackBoneTransformsLeft;
    std::vector<Ref<Object>> TrackBoneTransformsRight;
    Ref<engine::Renderer> TrackObjectLeft;
    Ref<engine::Renderer> TrackObjectRight;
    Ref<Object> ExhaustGasPoint;
    Ref<Object> Tower;       ///< with a body of its own, hinged to the hull
    Ref<Object> MainGun;     ///< the barrel, which pitches
    Ref<Object> MainGunOut;  ///< the muzzle

    VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return false; }
    void Drive(Player& driver) override;
    void GetOut() override;
    void DeInit() override;
    /// An AI tank only once its driver is out or dead.
    bool IsAbleToEnter() const override;
    void OnContactEnter(const engine::Contact& contact) override;

    Ref<TankGunController> Gun() const { return gunControll; }

    static void Describe(Description<DrivableTank>& type);

private:
    void ReturnGun();

    Ref<TankGunController> gunControll;
};

}  // namespace game
