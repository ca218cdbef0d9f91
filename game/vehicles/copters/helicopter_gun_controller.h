#pragma once

#include <vector>

#include "game/vehicles/vehicle_gun_controller.h"

namespace engine {
class Image;
class SoundSource;
}  // namespace engine

namespace game {

class DrivableHelicopter;
class HelicopterController;
class HitEntity;
class RangeWeaponProjectile;
class RangedWeapon;
class VehicleStatus;
class Weapon;

/// The minigun and the rockets of a flying helicopter, fired at the camera's aim but never backward.
class HelicopterGunController : public VehicleGunController {
public:
    static constexpr float MinigunXMaxAngle = 45;
    static constexpr float MinigunYMaxAngle = 70;
    static constexpr float LauncherXMaxAngle = 10;
    static constexpr float LauncherYMaxAngle = 70;

    Ref<Object> MinigunPrefab;   ///< a RangedWeapon
    Ref<Object> LauncherPrefab;  ///< a RangeWeaponProjectile

    void Init(DrivableHelicopter& drivableHelicopter, HitEntity& driver);
    void DeInit();

    int CurrentLauncherPointIndex() const { return currentLauncherPointIndex; }
    Ref<RangedWeapon> Minigun() const { return minigunInstance; }
    Ref<RangeWeaponProjectile> Launcher() const { return launcherInstance; }

    /// A shot's way in the craft's own axes: kept within the sideways and the upward limits, and never backward.
    static Vec3 LimitDirection(Vec3 local, float xMaxAngle, float yMaxAngle);

    static void Describe(Description<HelicopterGunController>& type);

private:
    void OnStep() override;

    void ShootFromWeapon(RangedWeapon& weapon, float xMaxAngle, float yMaxAngle);
    void RechargeStartedEvent(Weapon& weapon);
    void LauncherShot(Weapon& weapon);

    std::vector<Ref<Object>> launcherPoints;
    int currentLauncherPointIndex = 0;
    Ref<RangedWeapon> minigunInstance;
    Ref<RangeWeaponProjectile> launcherInstance;
    Ref<DrivableHelicopter> currentHelicopter;
    Ref<HelicopterController> helicopterController;
    Ref<VehicleStatus> vehStatus;
    Ref<engine::Image> shootIndicator;
};

}  // namespace game
