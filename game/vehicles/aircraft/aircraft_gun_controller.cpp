/*
 * Mounts a minigun and a launcher from the pool on a plane and fires them at the point under the
 * camera's aim, within angle limits set for each weapon. Init has to come first: Shooting does
 * nothing until both weapons exist. The launcher's attack event moves on an index of launch
 * points, which the next call of Shooting turns into the muzzle.
 */
#include "game/vehicles/aircraft/aircraft_gun_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/reflect/description.h"
#include "game/actors/damage/hit_entity.h"
#include "game/camera_input/controls/controls.h"
#include "game/vehicles/aircraft/drivable_aircraft.h"
#include "game/vehicles/aircraft/old_aircraft_controller.h"
#include "game/vehicles/copters/helicopter_gun_controller.h"
#include "game/vehicles/mounting.h"
#include "game/vehicles/vehicle_status.h"
#include "game/weapons/projectiles/range_weapon_projectile.h"
#include "game/weapons/ranged/aiming.h"

namespace game {

ENGINE_TYPE(AircraftGunController);

void AircraftGunController::Describe(Description<AircraftGunController>& type) {
    type.Field("MinigunPrefab", &AircraftGunController::MinigunPrefab)
        .Field("LauncherPrefab", &AircraftGunController::LauncherPrefab)
        .Field("MinigunPoint", &AircraftGunController::MinigunPoint)
        .Field("launcherPoints", &AircraftGunController::launcherPoints);
}

void AircraftGunController::Init(DrivableAircraft& drivableAircraft, HitEntity& driver) {
    currentAircraft = drivableAircraft;
    oldAircraftController = drivableAircraft.controller.As<OldAircraftController>();
    vehStatus = drivableAircraft.GetVehicleStatus();
    // Starts at 0 to match the launcher's muzzle, which Init sets to the front launch point.
    currentLauncherPointIndex = 0;

    Object& minigunPlace = MinigunPoint ? *MinigunPoint : Host();
    minigunInstance = MountFromPool(*MinigunPrefab, minigunPlace).Get<RangedWeapon>();
    minigunInstance->Init();
    minigunInstance->SetWeaponOwner(driver);
    minigunInstance->InflictDamageEvent = {this, &AircraftGunController::InflictDamageEvent};
    minigunInstance->PerformAttackEvent = {this, &AircraftGunController::OverallWeaponAttackEvent};

    Object& firstPoint = launcherPoints.empty() ? Host() : *launcherPoints.front();
    launcherInstance = MountFromPool(*LauncherPrefab, firstPoint).Get<RangeWeaponProjectile>();
    launcherInstance->Muzzle = firstPoint;
    launcherInstance->Init();
    launcherInstance->SetWeaponOwner(driver);
    // Goes to LauncherShot, so the launch point changes when the launcher reports an attack and
    // not at each step that the button is held.
    launcherInstance->PerformAttackEvent = {this, &AircraftGunController::LauncherShot};
}

void AircraftGunController::Shooting() {
    if (!minigunInstance || !launcherInstance) return;
    if (Controls::GetButton(MinigunShootStateName))
        ShootFromWeapon(*minigunInstance, MinigunXMaxAngle, MinigunYMaxAngle);
    if (Controls::GetButton(LauncherShootStateName)) {
        // Set before ShootFromWeapon, which measures the direction from the muzzle. With no launch
        // points the muzzle stays at the gun's own object.
        if (!launcherPoints.empty()) launcherInstance->Muzzle = launcherPoints[currentLauncherPointIndex];
        ShootFromWeapon(*launcherInstance, LauncherXMaxAngle, LauncherYMaxAngle);
    }
}

void AircraftGunController::ShootFromWeapon(RangedWeapon& weapon, float xMaxAngle, float yMaxAngle) {
    if (!weapon.WeaponOwner || !weapon.Muzzle) return;
    const CastResult aim = IAiming::Instance()->ShootFromCamera(*weapon.WeaponOwner, weapon.GetScatterVector(), weapon);
    const Object& body = currentAircraft->Host();
    // Measured from the muzzle and not from the camera, so that the shot meets the point aimed at.
    // It is taken into the plane's own axes because the limits turn with the plane, then back to
    // world space for the attack.
    const Vec3 local = body.DirectionToLocal(aim.HitPosition - weapon.Muzzle->Position());
    const Vec3 direction = body.DirectionToWorld(HelicopterGunController::LimitDirection(local, xMaxAngle, yMaxAngle));
    // The driver is asked for at every shot; when there is none, the attack is made in the name of
    // the owner given to Init.
    const Ref<HitEntity> driver = vehStatus ? vehStatus->GetVehicleDriver() : nullptr;
    weapon.Attack(driver ? *driver : *weapon.WeaponOwner, direction);
}

void AircraftGunController::LauncherShot(Weapon& weapon) {
    // One handler does both, in order: the next launch point, then the sound.
    if (!launcherPoints.empty()) {
        // Three points go 0, 1, 2, 0. The check above also keeps an empty list from a remainder by
        // zero.
        currentLauncherPointIndex = (currentLauncherPointIndex + 1) % static_cast<int>(launcherPoints.size());
    }
    OverallWeaponAttackEvent(weapon);
}

void AircraftGunController::DeInit() {
    ReleaseToPool(minigunInstance);
    ReleaseToPool(launcherInstance);
    currentAircraft = nullptr;
    oldAircraftController = nullptr;
}

}  // namespace game
