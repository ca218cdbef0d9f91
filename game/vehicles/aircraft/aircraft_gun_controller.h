#pragma once

#include <vector>

#include "game/camera_input/controls/input_names.h"
#include "game/vehicles/vehicle_gun_controller.h"

namespace engine {
class SoundSource;
}

namespace game {

class DrivableAircraft;
class HitEntity;
class OldAircraftController;
class RangeWeaponProjectile;
class RangedWeapon;
class VehicleStatus;
class Weapon;

/// A minigun and rockets for a plane, fired at the camera's aim but never backward. No plane carries one yet.
class AircraftGunController : public VehicleGunController {
public:
    static constexpr std::string_view MinigunShootStateName = input_names::kFire;
    static constexpr std::string_view LauncherShootStateName = input_names::kFire2;
    static constexpr float MinigunXMaxAngle = 45;
    static constexpr float MinigunYMaxAngle = 70;
    static constexpr float LauncherXMaxAngle = 10;
    static constexpr float LauncherYMaxAngle = 70;

    Ref<Object> MinigunPrefab;                ///< a RangedWeapon
    Ref<Object> LauncherPrefab;               ///< a RangeWeaponProjectile
    Ref<Object> MinigunPoint;                 ///< where the minigun sits; the gun's own object when not set
    std::vector<Ref<Object>> launcherPoints;  ///< the rockets leave from each in turn

    void Init(DrivableAircraft& drivableAircraft, HitEntity& driver);
    void DeInit();
    /// Fires what the buttons hold.
    void Shooting();

    int CurrentLauncherPointIndex() const { return currentLauncherPointIndex; }

    static void Describe(Description<AircraftGunController>& type);

private:
    void ShootFromWeapon(RangedWeapon& weapon, float xMaxAngle, float yMaxAngle);
    void LauncherShot(Weapon& weapon);

    int currentLauncherPointIndex = 0;
    Ref<RangedWeapon> minigunInstance;
    Ref<RangeWeaponProjectile> launcherInstance;
    Ref<DrivableAircraft> currentAircraft;
    Ref<OldAircraftController> oldAircraftController;
    Ref<VehicleStatus> vehStatus;
};

}  // namespace game
