/*
 * Turns a helicopter's blades and derives their sound and the body's drag from the same rotor
 * speed. A controller sets that speed from outside; without one, OnStep lets it run down to zero.
 * Drive mounts a gun controller from the pool and GetOut gives it back. The top speed comes from
 * the controller's prefab, so it is known before anyone flies.
 */
#include "game/vehicles/copters/drivable_helicopter.h"

#include "engine/audio/sound_source.h"
#include "engine/reflect/description.h"
#include "game/core/pools/pool_manager.h"
#include "game/player/player.h"
#include "game/vehicles/copters/helicopter_controller.h"
#include "game/vehicles/copters/helicopter_gun_controller.h"
#include "game/vehicles/mounting.h"

namespace game {

ENGINE_TYPE(DrivableHelicopter);

int DrivableHelicopter::waterLayerNumber = -1;

void DrivableHelicopter::Describe(Description<DrivableHelicopter>& type) {
    type.Extends<DrivableVehicle>()
        .Field("GunController", &DrivableHelicopter::GunController)
        .Field("MinigunPoint", &DrivableHelicopter::MinigunPoint)
        .Field("RocketsPoints", &DrivableHelicopter::RocketsPoints)
        .Field("BigBlade", &DrivableHelicopter::BigBlade)
        .Field("SmallBlade", &DrivableHelicopter::SmallBlade)
        .Field("AdditionalObstacles", &DrivableHelicopter::AdditionalObstacles)
        .Field("RigidbodyMaxDrag", &DrivableHelicopter::RigidbodyMaxDrag);
}

void DrivableHelicopter::OnCreate() {
    DrivableVehicle::OnCreate();
    if (waterLayerNumber < 0) waterLayerNumber = engine::Layers::Index(WaterLayerName);
    bladesAudioSource = Host().FindInChildren<engine::SoundSource>();
    if (bladesAudioSource) bladesAudioSource->Stop();
    const Ref<HelicopterController> pilot =
        VehicleControllerPrefab ? VehicleControllerPrefab->Find<HelicopterController>() : nullptr;
    if (pilot) maxBladeRotateSpeed = pilot->MaxBladesRotateSpeed;
}

void DrivableHelicopter::Init() {
    DrivableVehicle::Init();
    // A reused helicopter must not start with the blades still turning from its last flight.
    rotor_ = {};
}

void DrivableHelicopter::OnStep() {
    DrivableVehicle::OnStep();
    if (rotor_.BladesRotateSpeed > 0) {
        // Loses one degree a step for each second: a rotor at 20 stands still after 20 seconds.
        if (!controller) rotor_.BladesRotateSpeed = std::max(0.0f, rotor_.BladesRotateSpeed - Time::Delta());
        if (BigBlade) BigBlade->Turn(Quat::Euler(0, rotor_.BladesRotateSpeed, 0));
        if (SmallBlade) SmallBlade->Turn(Quat::Euler(rotor_.BladesRotateSpeed, 0, 0));
    }
    // A model whose rotor has no top speed neither sounds nor slows.
    const float share = maxBladeRotateSpeed > 0 ? rotor_.BladesRotateSpeed / maxBladeRotateSpeed : 0;
    if (bladesAudioSource) {
        if (rotor_.BladesRotateSpeed > 0) {
            if (!bladesAudioSource->IsPlaying()) bladesAudioSource->Play();
            // Pitch follows the share of top speed: 5 of 20 plays at 0.25, and the drag below is
            // then a quarter of RigidbodyMaxDrag.
            if (share >= 0) bladesAudioSource->Pitch = share;
        } else if (bladesAudioSource->IsPlaying()) {
            bladesAudioSource->Stop();
        }
    }
    // Written on each step, so a drag set elsewhere does not last; a stopped rotor leaves none.
    MainRigidbody()->SetDrag(RigidbodyMaxDrag * share);
}

void DrivableHelicopter::Drive(Player& driver) {
    DrivableVehicle::Drive(driver);
    // A gun that is still mounted is kept, and not set up a second time.
    if (!GunController || gunControllerLocal) return;
    gunControllerLocal = MountFromPool(*GunController, Host()).Get<HelicopterGunController>();
    // Tied to the return itself, so that the gun's DeInit runs whichever caller gives it back.
    PoolManager::Instance()->AddBeforeReturnEvent(gunControllerLocal,
                                                  {gunControllerLocal.Get(), &HelicopterGunController::DeInit});
    gunControllerLocal->Init(*this, driver);
}

void DrivableHelicopter::GetOut() {
    DrivableVehicle::GetOut();
    ReturnGun();
}

void DrivableHelicopter::ReturnGun() {
    // The member is emptied before the pool is called, so a second call finds nothing to return.
    if (gunControllerLocal) PoolManager::Instance()->ReturnToPool(std::exchange(gunControllerLocal, {}));
}

bool DrivableHelicopter::AddObstacle() {
    const bool added = DrivableVehicle::AddObstacle();
    // Follows the base class's answer, so the extra obstacles do not show when no obstacle was
    // added.
    if (added && AdditionalObstacles) AdditionalObstacles->SetActive(true);
    return added;
}

void DrivableHelicopter::RemoveObstacle() {
    DrivableVehicle::RemoveObstacle();
    if (AdditionalObstacles && AdditionalObstacles->IsActive()) AdditionalObstacles->SetActive(false);
}

bool DrivableHelicopter::IsGrounded() const {
    // The cast also gives nothing for a controller of another type, which then counts as grounded.
    const Ref<HelicopterController> pilot = controller.As<HelicopterController>();
    return pilot ? pilot->IsGrounded() : true;
}

}  // namespace game
