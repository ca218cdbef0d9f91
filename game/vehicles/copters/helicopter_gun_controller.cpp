/*
 * Mounts two pooled weapons on a helicopter and fires them while their buttons are held and the
 * craft is in the air. Init must come first: it takes the weapons from the pool, gives them their
 * owner and connects their events. Each step then sends both weapons through the same aiming path,
 * which turns the camera's aim into the craft's axes and back. A launcher shot reports back
 * through its event, which picks the launch point for the next one. DeInit returns the weapons and
 * clears the references that let the step run.
 */
#include "game/vehicles/copters/helicopter_gun_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "game/actors/damage/hit_entity.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/controls/input_names.h"
#include "game/vehicles/copters/drivable_helicopter.h"
#include "game/vehicles/copters/helicopter_control_panel.h"
#include "game/vehicles/copters/helicopter_controller.h"
#include "game/vehicles/mounting.h"
#include "game/vehicles/vehicle_status.h"
#include "game/weapons/projectiles/range_weapon_projectile.h"
#include "game/weapons/ranged/aiming.h"

namespace game {
namespace {

constexpr std::string_view kMinigunShootStateName = input_names::kFire;
constexpr std::string_view kLauncherShootStateName = input_names::kFire2;

}  // namespace

ENGINE_TYPE(HelicopterGunController);

void HelicopterGunController::Describe(Description<HelicopterGunController>& type) {
    type.Field("MinigunPrefab", &HelicopterGunController::MinigunPrefab)
        .Field("LauncherPrefab", &HelicopterGunController::LauncherPrefab);
}

void HelicopterGunController::Init(DrivableHelicopter& drivableHelicopter, HitEntity& driver) {
    currentHelicopter = drivableHelicopter;
    launcherPoints = drivableHelicopter.RocketsPoints;
    currentLauncherPointIndex = 0;
    helicopterController = drivableHelicopter.controller.As<HelicopterController>();
    vehStatus = drivableHelicopter.GetVehicleStatus();

    // A pooled weapon may have served another craft, so its muzzle, owner and handlers are set on
    // each Init.
    minigunInstance = MountFromPool(*MinigunPrefab, *drivableHelicopter.MinigunPoint).Get<RangedWeapon>();
    minigunInstance->Muzzle = drivableHelicopter.MinigunPoint;
    minigunInstance->Init();
    minigunInstance->SetWeaponOwner(driver);
    minigunInstance->InflictDamageEvent = {this, &HelicopterGunController::InflictDamageEvent};
    minigunInstance->PerformAttackEvent = {this, &HelicopterGunController::OverallWeaponAttackEvent};

    // The launcher is mounted once, at the first point. Later shots move only its Muzzle from
    // point to point.
    Object& firstPoint = *engine::At(launcherPoints, 0);
    launcherInstance = MountFromPool(*LauncherPrefab, firstPoint).Get<RangeWeaponProjectile>();
    launcherInstance->Muzzle = firstPoint;
    launcherInstance->BaseRigidbody = drivableHelicopter.MainRigidbody();
    launcherInstance->Init();
    launcherInstance->SetWeaponOwner(driver);
    // Its one attack handler does both: the next launch point, and the sound.
    launcherInstance->PerformAttackEvent = {this, &HelicopterGunController::LauncherShot};
    launcherInstance->RechargeStartedEvent = {this, &HelicopterGunController::RechargeStartedEvent};
}

void HelicopterGunController::OnStep() {
    // DeInit clears helicopterController, so this test also keeps the step away from weapons that
    // have gone back to the pool.
    if (!helicopterController || !helicopterController->IsInitialized || helicopterController->IsGrounded()) return;
    // Looked up on the first step in the air and kept until DeInit.
    if (!shootIndicator) shootIndicator = HelicopterControlPanel::Instance()->ReloadIndicator;
    // The indicator shows the inverse of the recharge status: 0.25 fills it to 0.75, and a status
    // of 1 or more empties it.
    shootIndicator->Fill = 1 - engine::Clamp01(launcherInstance->GetRechargeStatus());
    if (Controls::GetButton(kMinigunShootStateName))
        ShootFromWeapon(*minigunInstance, MinigunXMaxAngle, MinigunYMaxAngle);
    if (Controls::GetButton(kLauncherShootStateName)) {
        // Set just before the shot, because the previous launch has moved the index on.
        launcherInstance->Muzzle = engine::At(launcherPoints, currentLauncherPointIndex);
        ShootFromWeapon(*launcherInstance, LauncherXMaxAngle, LauncherYMaxAngle);
    }
}

// An aim behind the craft is mirrored forward, not refused: a local z of -0.8 becomes 0.8, so the
// shot still leaves to the front.
Vec3 HelicopterGunController::LimitDirection(Vec3 local, float xMaxAngle, float yMaxAngle) {
    return {engine::Clamp(local.x, -xMaxAngle, xMaxAngle), engine::Clamp(local.y, -yMaxAngle, yMaxAngle),
            std::abs(local.z)};
}

void HelicopterGunController::ShootFromWeapon(RangedWeapon& weapon, float xMaxAngle, float yMaxAngle) {
    if (!weapon.WeaponOwner) return;
    Vec3 direction;
    // The aiming service writes its result into direction, in world axes. The limits belong to the
    // craft, hence the change to local axes and back.
    IAiming::Instance()->ShootFromCamera(*weapon.WeaponOwner, weapon.GetScatterVector(), direction,
                                         weapon.AttackDistance, weapon, false);
    const Object& body = currentHelicopter->Host();
    const Vec3 limited = LimitDirection(body.DirectionToLocal(direction), xMaxAngle, yMaxAngle);
    // The attack is credited to whoever is driving now, and to the weapon's owner if the status
    // names no driver.
    const Ref<HitEntity> driver = vehStatus ? vehStatus->GetVehicleDriver() : nullptr;
    weapon.Attack(driver ? *driver : *weapon.WeaponOwner, body.DirectionToWorld(limited));
}

void HelicopterGunController::RechargeStartedEvent(Weapon& /*weapon*/) {
    if (audioSource) launcherInstance->PlayRechargeSound(audioSource);
}

void HelicopterGunController::LauncherShot(Weapon& weapon) {
    // Three points are used in the order 0, 1, 2, 0. An empty list keeps the index at 0, which
    // avoids a remainder by zero.
    currentLauncherPointIndex = launcherPoints.empty() ? 0 : (currentLauncherPointIndex + 1) % launcherPoints.size();
    OverallWeaponAttackEvent(weapon);
}

void HelicopterGunController::DeInit() {
    ReleaseToPool(minigunInstance);
    ReleaseToPool(launcherInstance);
    helicopterController = nullptr;
    currentHelicopter = nullptr;
    shootIndicator = nullptr;
}

}  // namespace game
