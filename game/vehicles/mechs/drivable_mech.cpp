/*
 * Adds to the common vehicle what a mech needs when driven: a lock against tipping and a gun
 * controller from the pool. Drive and GetOut are a pair, each running the base version first and
 * then setting up or undoing the mech's own part.
 */
#include "game/vehicles/mechs/drivable_mech.h"

#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "game/core/pools/pool_manager.h"
#include "game/player/player.h"
#include "game/vehicles/mechs/mech_animation_controller.h"
#include "game/vehicles/mechs/mech_gun_controller.h"
#include "game/vehicles/mounting.h"

namespace game {

ENGINE_TYPE(DrivableMech);

void DrivableMech::Describe(Description<DrivableMech>& type) {
    type.Extends<DrivableVehicle>()
        .Field("GunControllerPrefab", &DrivableMech::GunControllerPrefab)
        .Field("AnimationController", &DrivableMech::AnimationController)
        .Field("mainTarget", &DrivableMech::mainTarget)
        .Field("mainCollider", &DrivableMech::mainCollider)
        .Field("rotatedPart", &DrivableMech::rotatedPart)
        .Field("fixCameraTarget", &DrivableMech::fixCameraTarget)
        .Field("LasergunPoint1", &DrivableMech::LasergunPoint1)
        .Field("LasergunPoint2", &DrivableMech::LasergunPoint2)
        .Field("LauncherPoint1", &DrivableMech::LauncherPoint1)
        .Field("testObject", &DrivableMech::testObject);
}

void DrivableMech::Init() {
    DrivableVehicle::Init();
    // Follows the base call, so that this tensor is the one that stands.
    CalculateInertiaTensor();
    if (!AnimationController) AnimationController = Host().Get<MechAnimationController>();
}

void DrivableMech::DeInit() {
    DrivableVehicle::DeInit();
    CalculateInertiaTensor();
}

void DrivableMech::FreezeRotation(bool freeze) {
    // Locking X and Z leaves the turn about Y free, so a driven mech can still change its heading.
    MainRigidbody()->SetRotationLock(freeze ? engine::RotationLock::XZ : engine::RotationLock::None);
}

void DrivableMech::Drive(Player& driver) {
    DrivableVehicle::Drive(driver);
    FreezeRotation(true);
    // Without a prefab the mech is driven with no gun controller, and one that is already mounted
    // is kept.
    if (!GunControllerPrefab || gunControll) return;
    gunControll = MountFromPool(*GunControllerPrefab, Host()).Get<MechGunController>();
    // The gun's DeInit hangs on its return to the pool, which is why GetOut does not call it.
    PoolManager::Instance()->AddBeforeReturnEvent(gunControll, {gunControll.Get(), &MechGunController::DeInit});
    gunControll->Init(*this, driver);
}

void DrivableMech::GetOut() {
    DrivableVehicle::GetOut();
    FreezeRotation(false);
    // The field is emptied before the return, so GunController() already gives null while the
    // gun's DeInit runs.
    if (gunControll) PoolManager::Instance()->ReturnToPool(std::exchange(gunControll, {}));
}

}  // namespace game
