/*
 * Mounts two lasers and a launcher from the pool on a mech, fires them while their buttons are
 * held, and gives them back. Init must run before OnFrame does anything, and DeInit stops it again
 * by dropping the mech and the weapons. For each shot the camera's aim supplies a direction, a
 * target and a hit point. The lasers then also have to pass the cone test, which
 * MechAnimationController shares for its shooting flag.
 */
#include "game/vehicles/mechs/mech_gun_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "game/actors/damage/hit_entity.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/controls/input_names.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/vehicles/mechs/drivable_mech.h"
#include "game/vehicles/mechs/mech_control_panel.h"
#include "game/vehicles/mounting.h"
#include "game/vehicles/vehicle_status.h"
#include "game/weapons/projectiles/homing_projectile.h"
#include "game/weapons/projectiles/range_weapon_projectile.h"
#include "game/weapons/ranged/aiming.h"
#include "game/weapons/shot_effects/weapon_manager.h"

namespace game {
namespace {

constexpr std::string_view kFirstWeaponShootStateName = input_names::kFire;
constexpr std::string_view kSecondWeaponShootStateName = input_names::kFire2;
constexpr float kBehindTheBody = -0.2f;  ///< the most that a shot may lean along the body's forward axis
// A direction no longer than this is treated as zero instead of being normalized; its dot product
// is then 0, above the limit of -0.2, and the shot is refused.
constexpr float kShortest = 0.00001f;

}  // namespace

ENGINE_TYPE(MechGunController);

void MechGunController::Describe(Description<MechGunController>& type) {
    type.Field("LimitedShotDirections", &MechGunController::LimitedShotDirections)
        .Field("PermittedAngleForShooting", &MechGunController::PermittedAngleForShooting)
        .Field("WeaponLayerMask", &MechGunController::WeaponLayerMask)
        .Field("GroundLayerMask", &MechGunController::GroundLayerMask)
        .Field("RangedWeaponPrefab", &MechGunController::RangedWeaponPrefab)
        .Field("LauncherPrefab", &MechGunController::LauncherPrefab);
}

Ref<RangedWeapon> MechGunController::TakeLaser(Object& mount, HitEntity& driver) {
    const Ref<RangedWeapon> laser = MountFromPool(*RangedWeaponPrefab, mount).Get<RangedWeapon>();
    laser->Init();
    laser->SetWeaponOwner(driver);
    laser->InflictDamageEvent = {this, &MechGunController::InflictDamageEvent};
    return laser;
}

void MechGunController::Init(DrivableMech& drivableMech, HitEntity& driver) {
    currentMech = drivableMech;
    vehStatus = drivableMech.GetVehicleStatus();
    RechargeIndicator = MechControlPanel::Instance()->ReloadIndicator;
    // The driver known to the vehicle's status owns the weapons; the one passed in stands in when
    // there is no status or it has no driver.
    const Ref<HitEntity> owner = vehStatus ? vehStatus->GetVehicleDriver() : nullptr;
    HitEntity& shooter = owner ? *owner : driver;

    Object& launcherPoint = *drivableMech.LauncherPoint1;
    // The launcher hangs on the parent of the launch point, while the point itself serves as the
    // muzzle.
    rangeWeaponProjectile = MountFromPool(*LauncherPrefab, *launcherPoint.Parent()).Get<RangeWeaponProjectile>();
    rangeWeaponProjectile->Muzzle = launcherPoint;
    rangeWeaponProjectile->Init();
    rangeWeaponProjectile->SetWeaponOwner(shooter);
    rangeWeaponProjectile->PerformAttackEvent = {this, &MechGunController::WeaponAttackEvent};
    const Ref<Object> round = rangeWeaponProjectile->Projectile;
    // Looked up once from the round, since it decides for this whole mounting how OnFrame attacks.
    homingLauncher_ = round && round->Find<HomingProjectile>();

    rangedWeapon1 = TakeLaser(*drivableMech.LasergunPoint1, shooter);
    // The second laser gets no attack callback, so when both fire together the event comes from
    // the first alone.
    rangedWeapon1->PerformAttackEvent = {this, &MechGunController::OverallWeaponAttackEvent};
    rangedWeapon2 = TakeLaser(*drivableMech.LasergunPoint2, shooter);
}

void MechGunController::Aim(RangedWeapon& weapon, HitEntity& driver, Vec3& direction, Ref<HitEntity>& target,
                            Vec3& hitPosition) const {
    const CastResult result = IAiming::Instance()->ShootFromCamera(driver, weapon.GetScatterVector(), direction,
                                                                   weapon.AttackDistance, weapon, false);
    target = result.HitEntity;
    hitPosition = result.HitPosition;
}

void MechGunController::OnFrame() {
    if (!currentMech || !rangeWeaponProjectile || !rangedWeapon1 || !rangedWeapon2) return;
    // When there is a status its answer is final: with no driver in it nothing fires, even if the
    // lasers still have an owner.
    const Ref<HitEntity> driver = vehStatus ? vehStatus->GetVehicleDriver() : rangedWeapon1->WeaponOwner;
    if (!driver) return;
    Vec3 direction, hitPosition;
    Ref<HitEntity> target;
    if (Controls::GetButton(kSecondWeaponShootStateName)) {
        Aim(*rangeWeaponProjectile, *driver, direction, target, hitPosition);
        if (homingLauncher_) {
            // Rounds seek the entity under the aim, or the point that was hit when there is none.
            target ? rangeWeaponProjectile->HomingAttack(*driver, *target)
                   : rangeWeaponProjectile->HomingAttack(*driver, hitPosition);
        } else {
            rangeWeaponProjectile->Attack(*driver, direction);
        }
    }
    if (Controls::GetButton(kFirstWeaponShootStateName)) {
        // Each laser is aimed by itself, because the cast takes that weapon's own scatter and
        // range.
        for (const Ref<RangedWeapon>& laser : {rangedWeapon1, rangedWeapon2}) {
            Aim(*laser, *driver, direction, target, hitPosition);
            // The cone limits the lasers; the launcher above fires without this test.
            if (DirectionPermittedForShooting(direction)) laser->Attack(*driver, direction);
        }
    }
    if (RechargeIndicator) RechargeIndicator->Fill = engine::Clamp01(rangeWeaponProjectile->GetRechargeStatus());
}

bool MechGunController::DirectionPermitted(Vec3 shootingDirection, Vec3 bodyForward, float permittedAngle) {
    const Vec3 n = shootingDirection.Length() <= kShortest ? Vec3{} : shootingDirection.Normalized();
    // The sine below is 0 both straight ahead and straight behind, so this test must first rule
    // out the front. It also refuses very steep shots, which hardly lean backward.
    if (Dot(bodyForward, n) > kBehindTheBody) return false;
    // With the body facing (0, 0, 1), a shot along (0, 0, -1) gives 0 degrees and passes a limit
    // of 25. One along (0.5, 0, -0.866) gives a sine of -0.5, so 30 degrees, and is refused. The
    // clamp keeps rounding from pushing the value outside what an arcsine accepts.
    const float sine = engine::Clamp(n.z * bodyForward.x - n.x * bodyForward.z, -1, 1);
    return std::abs(engine::ToDegrees(engine::Asin(sine))) <= permittedAngle;
}

bool MechGunController::DirectionPermittedForShooting(Vec3 shootingDirection) const {
    // With limits off, or before a mech is set, every direction is allowed.
    if (!LimitedShotDirections || !currentMech) return true;
    return DirectionPermitted(shootingDirection, currentMech->Host().Forward(),
                              static_cast<float>(PermittedAngleForShooting));
}

void MechGunController::WeaponAttackEvent(Weapon& weapon) {
    // The cast holds because Init gives this callback to the launcher alone.
    const auto& launcher = static_cast<RangedWeapon&>(weapon);
    PointSoundManager::Instance()->PlayCustomClipAtPoint(launcher.Host().Position(), launcher.SoundAttack);
    WeaponManager::Instance()->StartShootSFX(launcher.Host(), launcher.ShotSfx);
    rangeWeaponProjectile->RechargeCall();
}

void MechGunController::DeInit() {
    // Each call also empties the reference, so a repeated DeInit finds nothing left to return.
    ReleaseToPool(rangedWeapon1);
    ReleaseToPool(rangedWeapon2);
    ReleaseToPool(rangeWeaponProjectile);
    currentMech = nullptr;
    RechargeIndicator = nullptr;
}

}  // namespace game
