#pragma once

#include "game/vehicles/drivable_vehicle.h"

namespace engine {
class CapsuleCollider;
}

namespace game {

class MechAnimationController;
class MechGunController;

/// The body of a walking mech. Its animations walk it; it faces -z, and fires along -forward.
class DrivableMech : public DrivableVehicle {
public:
    Ref<Object> GunControllerPrefab;                   ///< the template of a MechGunController
    Ref<MechAnimationController> AnimationController;  ///< the body's own when not set
    Ref<Object> mainTarget;
    Ref<engine::CapsuleCollider> mainCollider;
    Ref<Object> rotatedPart;  ///< the upper part, which turns toward the aim
    Ref<Object> fixCameraTarget;
    Ref<Object> LasergunPoint1;
    Ref<Object> LasergunPoint2;
    Ref<Object> LauncherPoint1;
    Ref<Object> testObject;

    VehicleType GetVehicleType() const override { return VehicleType::Mech; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    void Init() override;
    void DeInit() override;
    void Drive(Player& driver) override;
    void GetOut() override;
    /// Keeps it from tipping over while somebody drives it.
    void FreezeRotation(bool freeze);

    Ref<MechGunController> GunController() const { return gunControll; }

    static void Describe(Description<DrivableMech>& type);

private:
    Ref<MechGunController> gunControll;
};

}  // namespace game
