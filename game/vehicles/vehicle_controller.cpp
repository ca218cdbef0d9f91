/*
 * Binds a pooled controller to one vehicle while it is driven, and lets go of it again. Init
 * mounts the model's own part, stores the vehicle, its body and the player, and then sets up
 * controls, camera, centre of mass and engine sound. From then on OnStep keeps the player's stats
 * running and switches the engine by the depth of water, until DeInit clears the references.
 */
#include "game/vehicles/vehicle_controller.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/reflect/description.h"
#include "game/actors/sensors/water_sensor.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/modes/camera_mode.h"
#include "game/core/pools/pool_manager.h"
#include "game/events/danger_alert.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/cars/car_specific.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/mounting.h"
#include "game/world/sound/radio_manager.h"

namespace game {

ENGINE_TYPE(VehicleController);

void VehicleController::Describe(Description<VehicleController>& type) {
    type.Field("CameraModeType", &VehicleController::CameraModeType)
        .Field("ConfigName", &VehicleController::ConfigName)
        .Field("VehicleType", &VehicleController::VehicleType)
        .Field("EngineAudioSource", &VehicleController::EngineAudioSource)
        .Field("BrakeAudioSource", &VehicleController::BrakeAudioSource);
}

void VehicleController::Init(game::DrivableVehicle& drivableVehicle) {
    // The model's part is optional. It has to be mounted before StartEngineSound, which looks in
    // it for a car's own engine clip.
    if (drivableVehicle.VehicleSpecificPrefab) {
        VehicleSpecific =
            MountFromPool(drivableVehicle.VehicleSpecificPrefab->Host(), Host()).Get<game::VehicleSpecific>();
    }
    DrivableVehicle = drivableVehicle;
    MainRigidbody = drivableVehicle.MainRigidbody();
    // Read before ApplyCenterOfMass below, or the body's original value would be lost.
    primordialCenterOfMass = MainRigidbody->CenterOfMass();
    player = PlayerInteractionsManager::Instance()->Player();

    Controls::SetControlsByVehicle(GetVehicleType());
    SetCameraFollowTarget(drivableVehicle);
    drivableVehicle.ApplyCenterOfMass(drivableVehicle.VehiclePoints.CenterOfMass);
    StartEngineSound();
    // Set last, because OnStep leaves the player's stats and the danger alert alone until setup is
    // complete.
    IsInitialized = true;
}

void VehicleController::StartEngineSound() {
    const auto& ownSounds = DrivableVehicle->SoundsPrefab.EngineSounds;
    const Ref<CarSpecific> car = VehicleSpecific.As<CarSpecific>();
    // The vehicle's own first clip is required even when a CarSpecific supplies the one that is
    // played.
    if (!EngineAudioSource || ownSounds.empty() || !ownSounds.front()) return;
    EngineAudioSource->SetClip(car && !car->EngineSounds.empty() ? car->EngineSounds.front() : ownSounds.front());
    EngineAudioSource->Play();
}

void VehicleController::SetCameraFollowTarget(game::DrivableVehicle& drivableVehicle) {
    CameraManager& camera = *CameraManager::Instance();
    camera.SetCameraTarget(drivableVehicle.Host());
    // The mode is switched first, so that the configuration below goes to the new mode and not to
    // the previous one.
    camera.SetMode(CameraModeType, true);
    camera.GetCurrentCameraMode()->SetCameraConfigMode(ConfigName);
}

void VehicleController::DeInit(engine::Action callbackAfterDeInit) {
    IsInitialized = false;
    if (EngineAudioSource) EngineAudioSource->SetClip(nullptr);
    MainRigidbody = nullptr;
    DrivableVehicle = nullptr;
    // The exchange empties the field before the part goes to the pool, so a repeated call cannot
    // return it twice.
    if (VehicleSpecific) PoolManager::Instance()->ReturnToPool(std::exchange(VehicleSpecific, {}));
    // Runs last, when the controller no longer holds the vehicle. This base version calls back
    // without any wait.
    callbackAfterDeInit();
}

void VehicleController::DisableEngine() {
    // Drowning calls this in every step under water; only the first call after the engine was on
    // goes through to the radio.
    if (!std::exchange(engineEnabled, false)) return;
    if (RadioManager::instance) RadioManager::instance->DisableRadio();
}

void VehicleController::OnStep() {
    if (!DrivableVehicle) return;
    // The player's own step is off while they drive.
    if (player && IsInitialized) {
        player->stats.stamina.DoFixedUpdate();
        player->Health.DoFixedUpdate();
    }
    if (DrivableVehicle->DeepInWater && DrivableVehicle->WaterSensor->InWater()) {
        Drowning();
        if (player && IsInitialized) DangerAlert::Instance()->Activate();
    } else {
        EnableEngine();
        DangerAlert::Instance()->Deactivate();
    }
}

}  // namespace game
