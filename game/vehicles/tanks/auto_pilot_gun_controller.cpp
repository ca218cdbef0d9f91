/*
 * Turns and fires the gun of a tank driven by the autopilot at the player, or at the vehicle the
 * player drives, while relations with the police are below zero. Setup finds the tank and its
 * dummy driver and calls Init, which mounts the weapon. Until then, and after DeInit, OnStep does
 * nothing. The joint set-up, barrel movement and recoil are shared with TankGunController.
 */
#include "game/vehicles/tanks/auto_pilot_gun_controller.h"

#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/reflect/description.h"
#include "game/actors/factions/relation_manager.h"
#include "game/npc/status/driver_status.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/ai/autopilot.h"
#include "game/vehicles/ai/dummy_driver.h"
#include "game/vehicles/mounting.h"
#include "game/vehicles/tanks/drivable_tank.h"
#include "game/weapons/projectiles/range_weapon_projectile.h"

namespace game {

ENGINE_TYPE(AutoPilotGunController);

void AutoPilotGunController::Describe(Description<AutoPilotGunController>& type) {
    type.Field("LauncherPrefab", &AutoPilotGunController::LauncherPrefab)
        .Field("Laying", &AutoPilotGunController::Laying)
        .Field("m_AutoPilot", &AutoPilotGunController::m_AutoPilot)
        .Field("m_RelationManager", &AutoPilotGunController::m_RelationManager)
        .Method("Setup", &AutoPilotGunController::Setup)
        .Method("DeInit", &AutoPilotGunController::DeInit);
}

void AutoPilotGunController::Setup() {
    // Each lookup yields null when the one before it did, so a missing link leaves the gun
    // uninitialised and idle.
    const Ref<DrivableVehicle> vehicle = m_AutoPilot ? m_AutoPilot->Vehicle() : nullptr;
    const Ref<DrivableTank> tank = vehicle ? vehicle->Host().Find<DrivableTank>() : nullptr;
    const Ref<DummyDriver> dummy = tank ? tank->Host().FindInChildren<DummyDriver>() : nullptr;
    if (tank && dummy && dummy->DriverStatus) Init(*tank, *dummy->DriverStatus);
}

void AutoPilotGunController::Init(DrivableTank& drivableTank, HitEntity& driver) {
    // A second Init would take another weapon from the pool and lose hold of the first.
    if (isInit) return;
    Tower = drivableTank.Tower;
    MainGun = drivableTank.MainGun;
    MainGunOut = drivableTank.MainGunOut;
    tankWeapon = MountFromPool(*LauncherPrefab, *MainGunOut).Get<RangeWeaponProjectile>();
    tankWeapon->Init();
    tankWeapon->SetWeaponOwner(driver);
    // The tower must carry both a body, which the steering torque acts on, and the hinge joint
    // configured below.
    rigidBody = Tower->Get<engine::Body>();
    rigidBody->SetMaxAngularSpeed(Laying.MaximumAngularVelocity);
    tankWeapon->PerformAttackEvent = {this, &AutoPilotGunController::WeaponAttackEvent};
    TankGunController::JointConfiguration(Tower->Get<engine::HingeJoint>(), Laying);
    isInit = true;
}

std::optional<Vec3> AutoPilotGunController::Target() const {
    PlayerInteractionsManager& manager = *PlayerInteractionsManager::Instance();
    // In a vehicle the aim goes to its main body. On foot it goes to the player, and a player who
    // is missing or has gone limp as a ragdoll gives no target.
    if (manager.IsDrivingAVehicle() && manager.LastDrivableVehicle) {
        return manager.LastDrivableVehicle->MainRigidbody()->Host().Position();
    }
    const Ref<Player> player = manager.Player();
    if (!player || player->CurrentRagdoll()) return std::nullopt;
    return player->Host().Position();
}

void AutoPilotGunController::OnStep() {
    if (!isInit || !m_AutoPilot || m_AutoPilot->DriverExit || m_AutoPilot->DriverWasKilled || !m_RelationManager) {
        return;
    }
    if (m_RelationManager->GetPlayerRelations(Faction::Police).RelationValue >= 0) return;
    const std::optional<Vec3> target = Target();
    if (!target) return;
    // The gun keeps following a target that is out of range; only the shot depends on the sights.
    MoveBarrel(*target);
    if (InSights(*target - tankWeapon->Host().Position(), tankWeapon->Host().Forward()) && tankWeapon->WeaponOwner) {
        tankWeapon->Attack(*tankWeapon->WeaponOwner, tankWeapon->Host().Forward());
    }
}

void AutoPilotGunController::MoveBarrel(Vec3 target) {
    const Vec3 local = Tower->PointToLocal(target);
    const float distance = local.Length();
    // The sideways share of the way to the target sets both side and strength: a target at (3, 0,
    // 4) in the tower's space is 5 away and gives 0.6 of the torque. A target at the tower's own
    // origin gives 0 instead of a division by zero.
    inputSteer = distance > 0 ? local.x / distance : 0;
    rigidBody->AddLocalTorque({0, inputSteer * static_cast<float>(Laying.RotationTorque), 0});
    TankGunController::MoveBarrel(*MainGun, target, Laying,
                                  Time::Delta() * static_cast<float>(Laying.MainGunSlerpSpeed));
}

bool AutoPilotGunController::InSights(Vec3 toTarget, Vec3 barrel) {
    // Comparing squares avoids a square root; a target exactly at the range is already too far.
    if (toTarget.LengthSquared() >= FiringRange * FiringRange) return false;
    // A zero vector has no angle, so it counts as 0 degrees, dead on target.
    const bool degenerate = toTarget.LengthSquared() == 0 || barrel.LengthSquared() == 0;
    return (degenerate ? 0 : engine::Angle(toTarget, barrel)) < FiringCone;
}

void AutoPilotGunController::WeaponAttackEvent(Weapon& weapon) {
    TankGunController::Recoil(weapon, *rigidBody, static_cast<float>(Laying.FirekickForce));
    // Called from the weapon's attack event, so recharging begins with a reported shot and not
    // with each attempt in OnStep.
    tankWeapon->RechargeCall();
}

void AutoPilotGunController::DeInit() {
    if (!isInit) return;
    // Also lets a later Init mount a weapon again.
    isInit = false;
    TankGunController::PutAway(tankWeapon, *MainGun, Laying);
}

}  // namespace game
