#pragma once

#include "game/vehicles/vehicle_gun_controller.h"

namespace engine {
class Image;
class SoundSource;
}  // namespace engine

namespace game {

class DrivableMech;
class HitEntity;
class RangeWeaponProjectile;
class RangedWeapon;
class VehicleStatus;
class Weapon;

/// A mech's two lasers on Fire and its launcher on the second fire, aimed from the camera.
class MechGunController : public VehicleGunController {
public:
    bool LimitedShotDirections = false;
    int PermittedAngleForShooting = 25;  ///< degrees either side of the body's backward axis
    LayerMask WeaponLayerMask;
    LayerMask GroundLayerMask = LayerMask::All();
    Ref<Object> RangedWeaponPrefab;  ///< the lasers, a RangedWeapon
    Ref<Object> LauncherPrefab;      ///< a RangeWeaponProjectile

    void Init(DrivableMech& drivableMech, HitEntity& driver);
    void DeInit();
    /// Whether a shot that way may leave; with limits on, only into a cone behind the body, where a mech looks.
    bool DirectionPermittedForShooting(Vec3 shootingDirection) const;
    static bool DirectionPermitted(Vec3 shootingDirection, Vec3 bodyForward, float permittedAngle);

    Ref<RangedWeapon> FirstLaser() const { return rangedWeapon1; }
    Ref<RangedWeapon> SecondLaser() const { return rangedWeapon2; }
    Ref<RangeWeaponProjectile> Launcher() const { return rangeWeaponProjectile; }

    static void Describe(Description<MechGunController>& type);

private:
    void OnFrame() override;

    void Aim(RangedWeapon& weapon, HitEntity& driver, Vec3& direction, Ref<HitEntity>& target, Vec3& hitPosition) const;
    Ref<RangedWeapon> TakeLaser(Object& mount, HitEntity& driver);
    void WeaponAttackEvent(Weapon& weapon);

    Ref<RangedWeapon> rangedWeapon1;
    Ref<RangedWeapon> rangedWeapon2;
    Ref<RangeWeaponProjectile> rangeWeaponProjectile;
    Ref<engine::Image> RechargeIndicator;
    Ref<VehicleStatus> vehStatus;
    Ref<DrivableMech> currentMech;
    bool homingLauncher_ = false;  ///< whether the launcher's rounds seek what the camera aims at
};

}  // namespace game
