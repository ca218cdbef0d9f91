/*
 * Connects a tank to its gun, its rule for entry and its contact damage. Drive runs the base
 * entry, then mounts a gun from the pool and hands it the tank and the driver; GetOut and DeInit
 * both give it back through ReturnGun. The gun is held in gunControll, which is empty while no gun
 * is mounted. Contacts go to the base first and then hurt an NPC that the tank touches.
 */
#include "game/vehicles/tanks/drivable_tank.h"

#include "engine/physics/contact.h"
#include "engine/physics/wheel.h"
#include "engine/reflect/description.h"
#include "engine/render/renderer.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/status/base_status_npc.h"
#include "game/npc/status/driver_status.h"
#include "game/player/player.h"
#include "game/vehicles/ai/autopilot.h"
#include "game/vehicles/mounting.h"
#include "game/vehicles/tanks/tank_gun_controller.h"

namespace game {
namespace {

constexpr float kRunOverDamage = 100;

}  // namespace

ENGINE_TYPE(DrivableTank);

void DrivableTank::Describe(Description<DrivableTank>& type) {
    type.Extends<DrivableVehicle>()
        .Field("GunController", &DrivableTank::GunController)
        .Field("WheelTransformLeft", &DrivableTank::WheelTransformLeft)
        .Field("WheelTransformsRight", &DrivableTank::WheelTransformsRight)
        .Field("WheelCollidersLeft", &DrivableTank::WheelCollidersLeft)
        .Field("WheelCollidersRight", &DrivableTank::WheelCollidersRight)
        .Field("UselessGearTransformsLeft", &DrivableTank::UselessGearTransformsLeft)
        .Field("UselessGearTransformsRight", &DrivableTank::UselessGearTransformsRight)
        .Field("TrackBoneTransformsLeft", &DrivableTank::TrackBoneTransformsLeft)
        .Field("TrackBoneTransformsRight", &DrivableTank::TrackBoneTransformsRight)
        .Field("TrackObjectLeft", &DrivableTank::TrackObjectLeft)
        .Field("TrackObjectRight", &DrivableTank::TrackObjectRight)
        .Field("ExhaustGasPoint", &DrivableTank::ExhaustGasPoint)
        .Field("Tower", &DrivableTank::Tower)
        .Field("MainGun", &DrivableTank::MainGun)
        .Field("MainGunOut", &DrivableTank::MainGunOut);
}

void DrivableTank::Drive(Player& driver) {
    DrivableVehicle::Drive(driver);
    // A tank without a template stays unarmed, and a gun that is already mounted is kept, so a
    // repeated call doesn't take a second one from the pool.
    if (!GunController || gunControll) return;
    gunControll = MountFromPool(*GunController, Host()).Get<TankGunController>();
    // ReturnGun doesn't call DeInit itself: the pool does so through this event, before the gun
    // goes back.
    PoolManager::Instance()->AddBeforeReturnEvent(gunControll, {gunControll.Get(), &TankGunController::DeInit});
    gunControll->Init(*this, driver);
}

void DrivableTank::GetOut() {
    DrivableVehicle::GetOut();
    ReturnGun();
}

void DrivableTank::DeInit() {
    DrivableVehicle::DeInit();
    ReturnGun();
}

void DrivableTank::ReturnGun() {
    // The member is emptied as the gun is handed over, so when GetOut and DeInit both run, the
    // second finds nothing to return.
    if (gunControll) PoolManager::Instance()->ReturnToPool(std::exchange(gunControll, {}));
}

bool DrivableTank::IsAbleToEnter() const {
    const Ref<Autopilot> autopilot = Host().FindInChildren<Autopilot>();
    if (autopilot && !autopilot->DriverExit && !autopilot->DriverWasKilled) return false;
    return DrivableVehicle::IsAbleToEnter();
}

void DrivableTank::OnContactEnter(const engine::Contact& contact) {
    DrivableVehicle::OnContactEnter(contact);
    // front() below needs at least one point; the base has already had the contact by then.
    if (contact.Points.empty()) return;
    // Whatever the speed: a tank crushes whoever it meets.
    if (const Ref<BaseStatusNPC> victim = contact.Other->Host().FindInParents<BaseStatusNPC>()) {
        const auto [point, normal] = contact.Points.front();
        victim->OnHit(DamageType::Collision, CurrentDriver, kRunOverDamage, point, normal, 0);
    }
}

}  // namespace game
