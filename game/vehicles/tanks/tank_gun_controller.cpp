// Laying and firing a tank's cannon.
#include "game/vehicles/tanks/tank_gun_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "game/actors/damage/hit_entity.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/controls/vehicle_panels.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/vehicles/mounting.h"
#include "game/vehicles/tanks/drivable_tank.h"
#include "game/vehicles/tanks/tank_controller.h"
#include "game/vehicles/tanks/tank_rules.h"
#include "game/weapons/projectiles/range_weapon_projectile.h"
#include "game/weapons/ranged/aiming.h"
#include "game/weapons/shot_effects/weapon_manager.h"

namespace game {
namespace {

constexpr float kTowerAimDistance = 50;  ///< metres along the camera's ray
// As the cosine of half the angle, this treats turns under about 0.16 degrees as finished.
constexpr float kSameRotation = 0.999999f;

}  // namespace

ENGINE_TYPE(TankGunController);

void TankGunLaying::Describe(Description<TankGunLaying>& type) {
    type.Field("FirekickForce", &TankGunLaying::FirekickForce)
        .Field("RotationTorque", &TankGunLaying::RotationTorque)
        .Field("MainGunSlerpSpeed", &TankGunLaying::MainGunSlerpSpeed)
        .Field("MaximumAngularVelocity", &TankGunLaying::MaximumAngularVelocity)
        .Field("MaximumRotaitonLimit", &TankGunLaying::MaximumRotaitonLimit)
        .Field("MinElevationLimit", &TankGunLaying::MinElevationLimit)
        .Field("MaxElevationLimit", &TankGunLaying::MaxElevationLimit)
        .Field("UseLimitsForRotation", &TankGunLaying::UseLimitsForRotation);
}

void TankGunController::Describe(Description<TankGunController>& type) {
    type.Field("LauncherPrefab", &TankGunController::LauncherPrefab)
        .Field("AudioSource", &TankGunController::AudioSource)
        .Field("Laying", &TankGunController::Laying);
}

void TankGunController::Init(DrivableTank& drivableTank, HitEntity& driver) {
    currTankController = drivableTank.controller.As<TankController>();
    Tower = drivableTank.Tower;
    MainGun = drivableTank.MainGun;
    MainGunOut = drivableTank.MainGunOut;
    if (!AudioSource) AudioSource = Host().Find<engine::SoundSource>();

    tankWeapon = MountFromPool(*LauncherPrefab, *MainGunOut).Get<RangeWeaponProjectile>();
    tankWeapon->Init();
    tankWeapon->SetWeaponOwner(driver);
    rigidBody = Tower->Get<engine::Body>();
    rigidBody->SetMaxAngularSpeed(Laying.MaximumAngularVelocity);
    tankWeapon->PerformAttackEvent = {this, &TankGunController::WeaponAttackEvent};
    tankWeapon->RechargeStartedEvent = {this, &TankGunController::RechargeStartedEvent};
    JointConfiguration(Tower->Get<engine::HingeJoint>(), Laying);
}

void TankGunController::JointConfiguration(engine::HingeJoint& joint, const TankGunLaying& laying) {
    const auto limit = static_cast<float>(laying.MaximumRotaitonLimit);
    // The default of 160 allows -160 to 160 degrees; without limits the hinge lets the tower turn
    // all the way round.
    joint.SetLimits(laying.UseLimitsForRotation ? std::optional<engine::AngleLimits>({-limit, limit}) : std::nullopt);
}

bool TankGunController::Active() const {
    // False until Init has run, after DeInit, and while the engine is off, which stops aiming,
    // turning and firing together.
    return tankWeapon && currTankController && currTankController->IsInitialized &&
           currTankController->IsEngineEnabled();
}

void TankGunController::OnFrame() {
    if (!Active()) return;
    if (!shootIndicator) shootIndicator = TankControlPanel::Instance()->ReloadIndicator;
    shootIndicator->Fill = 1 - engine::Clamp01(tankWeapon->GetRechargeStatus());
    // Attack is called on each frame while Fire is held; whether a shot follows is left to the
    // cannon.
    if (Controls::GetButton(ShootStateName) && tankWeapon->WeaponOwner) {
        tankWeapon->Attack(*tankWeapon->WeaponOwner, tankWeapon->Host().Forward());
    }
}

void TankGunController::OnStep() {
    if (!Active() || !tankWeapon->WeaponOwner) return;
    const CastResult aim =
        IAiming::Instance()->ShootFromCamera(*tankWeapon->WeaponOwner, tankWeapon->GetScatterVector(), tankWeapon);
    // At a step of 0.02 s and a speed of 5, the barrel covers 0.1 of the remaining angle each
    // step, fast at first and slower near the aim.
    MoveBarrel(*MainGun, aim.HitPosition, Laying, Time::Delta() * static_cast<float>(Laying.MainGunSlerpSpeed));
    TurnTower();
}

void TankGunController::MoveBarrel(Object& mainGun, Vec3 target, const TankGunLaying& laying, float fraction) {
    const Vec3 way = target - mainGun.Position();
    // A target exactly at the barrel's pivot gives no direction; the barrel then isn't turned, but
    // its pitch is still clamped below.
    if (way.LengthSquared() > 0) {
        mainGun.SetRotation(Slerp(mainGun.Rotation(), Quat::LookRotation(way, mainGun.Parent()->Up()), fraction));
    }
    // Repeat brings the angle into 0 to 360, where a barrel 5 degrees up reads 355 and one 5
    // degrees down reads 5.
    const float pitch = engine::Repeat(mainGun.LocalRotation().EulerAngles().x, 360);
    const float clamped = tank::ClampBarrelPitch(pitch, laying.MinElevationLimit, laying.MaxElevationLimit);
    // Only the pitch is kept. Local yaw and roll from the turn above are dropped, so the barrel
    // stays in line with the tower, which does the sideways turning.
    mainGun.SetLocalRotation(Quat::Euler(clamped, 0, 0));
}

void TankGunController::TurnTower() {
    const engine::Ray ray = IAiming::Instance()->GetCameraScreenPointToRay();
    // The tower and the camera need not share a position, so the tower aims at a point on the
    // camera's ray, not along the ray's own direction.
    const Vec3 point = ray.Origin + ray.Direction * kTowerAimDistance;
    const Vec3 way = point - Tower->Position();
    const Vec3 direction = way.Length() < 0.00001f ? Vec3{} : way.Normalized();
    if (direction == Vec3{}) return;
    // The tower turns about the hull's up axis only; its hinge holds it there.
    const Vec3 up = Tower->Parent()->Up();
    // Taking out the part along the hull's up leaves a heading in the hull's plane. A direction
    // straight up or down leaves almost nothing, and the tower then stays as it is.
    const Vec3 level = direction - up * Dot(direction, up);
    if (level.LengthSquared() < 0.00001f) return;
    const Quat target = Quat::LookRotation(level.Normalized(), up);
    // A quaternion and its negative are the same rotation, hence the absolute value. The angle is
    // twice the arc cosine: a dot of 0.7071 means 90 degrees to go.
    const float dot = std::abs(Dot(Tower->Rotation(), target));
    const float angle = dot > kSameRotation ? 0 : 2 * engine::ToDegrees(engine::Acos(std::min(dot, 1.0f)));
    Tower->SetRotation(Slerp(Tower->Rotation(), target, tank::TurnFraction(angle, Time::Delta(), TowerTurnRate)));
}

void TankGunController::Recoil(Weapon& weapon, engine::Body& tower, float kick) {
    // The cast is unchecked, so callers must pass a RangedWeapon.
    const auto& cannon = static_cast<RangedWeapon&>(weapon);
    PointSoundManager::Instance()->PlayCustomClipAtPoint(cannon.Host().Position(), cannon.SoundAttack);
    WeaponManager::Instance()->StartShootSFX(cannon.Host(), cannon.ShotSfx);
    tower.AddForce(-tower.Host().Forward() * kick, engine::Push::VelocityChange);
}

void TankGunController::WeaponAttackEvent(Weapon& weapon) {
    Recoil(weapon, *rigidBody, static_cast<float>(Laying.FirekickForce));
    // The reload is started here, as Recoil only plays the shot's effects and pushes the tower
    // back.
    tankWeapon->RechargeCall();
}

void TankGunController::RechargeStartedEvent(Weapon& /*weapon*/) {
    if (AudioSource) tankWeapon->PlayRechargeSound(AudioSource);
}

void TankGunController::PutAway(Ref<RangeWeaponProjectile>& cannon, Object& mainGun, const TankGunLaying& laying) {
    ReleaseToPool(cannon);
    const Vec3 angles = mainGun.Rotation().EulerAngles();
    // Negative pitch is up, so the default limit gives -25 degrees.
    mainGun.SetRotation(Quat::Euler(-laying.MaxElevationLimit, angles.y, angles.z));
}

void TankGunController::DeInit() {
    if (!tankWeapon) return;
    PutAway(tankWeapon, *MainGun, Laying);
    // Without its controller the gun fails Active(), so its frame and step handlers do nothing
    // until the next Init.
    currTankController = nullptr;
    shootIndicator = nullptr;
}

}  // namespace game
