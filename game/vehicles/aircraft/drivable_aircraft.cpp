/*
 * Turns the propeller and runs the engine's sound from one value, the power that a controller sets
 * through SetEnginePower and each step reads. The nose wheel alone decides whether the plane is on
 * the ground. Obstacle calls reach the base class only while the player is not a transformer.
 */
#include "game/vehicles/aircraft/drivable_aircraft.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/wheel.h"
#include "engine/reflect/description.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"

namespace game {

ENGINE_TYPE(DrivableAircraft);

// Shared by all planes; -1 means not looked up yet, so the first plane created finds the index and
// later ones reuse it.
int DrivableAircraft::waterLayerNumber = -1;

void DrivableAircraft::Describe(Description<DrivableAircraft>& type) {
    type.Extends<DrivableVehicle>()
        .Field("EngineSound", &DrivableAircraft::EngineSound)
        .Field("CameraPos", &DrivableAircraft::CameraPos)
        .Field("steerWheel", &DrivableAircraft::steerWheel)
        .Field("propeller", &DrivableAircraft::propeller)
        .Field("maxPropellerSpeed", &DrivableAircraft::maxPropellerSpeed)
        .Field("propellerTimeToFullSpeed", &DrivableAircraft::propellerTimeToFullSpeed)
        .Field("vehicleSpecific", &DrivableAircraft::vehicleSpecific)
        .Field("whileDoorOpenLock", &DrivableAircraft::whileDoorOpenLock);
}

void DrivableAircraft::OnCreate() {
    DrivableVehicle::OnCreate();
    if (waterLayerNumber < 0) waterLayerNumber = engine::Layers::Index(WaterLayerName);
}

bool DrivableAircraft::IsGrounded() const {
    // A plane without a nose wheel counts as in the air.
    return steerWheel && steerWheel->IsGrounded();
}

void DrivableAircraft::OnStep() {
    DrivableVehicle::OnStep();
    if (propeller) {
        const float target = enginePower * maxPropellerSpeed;
        // As written, the most it may change in a step is so large that it reaches the target at once.
        const float rate = propellerTimeToFullSpeed > 0 ? maxPropellerSpeed / propellerTimeToFullSpeed / Time::kStep
                                                        : maxPropellerSpeed;
        if (propellerSpeed != target) propellerSpeed = engine::MoveTowards(propellerSpeed, target, rate);
        propeller->Turn(Quat::Euler(0, 0, propellerSpeed));
    }
    if (!EngineSound) return;
    if (enginePower > 0) {
        // Play is called only when the sound is silent, since calling it each step could start the
        // clip over.
        if (!EngineSound->IsPlaying()) EngineSound->Play();
        // Pitch follows power directly: 0.55 plays at just over half the clip's normal pitch.
        EngineSound->Pitch = enginePower;
    } else if (EngineSound->IsPlaying()) {
        EngineSound->Stop();
    }
}

void DrivableAircraft::SetEnginePower(float value) {
    enginePower = value;
    if (propeller) propeller->Turn(Quat::Euler(0, 0, maxPropellerSpeed * value));
}

void DrivableAircraft::PilotLoss() {
    // With no drag the body keeps its speed after the pilot is gone, instead of slowing down in
    // the air.
    MainRigidbody()->SetDrag(0);
}

bool DrivableAircraft::PlayerIsTransformer() const {
    const Ref<Player> player = PlayerInteractionsManager::Instance()->Player();
    // No player counts as no transformer, so the obstacle calls then go to the base class.
    return player && player->IsTransformer;
}

bool DrivableAircraft::AddObstacle() {
    // For a transformer the answer is false and the base class is not asked. RemoveObstacle puts
    // the same question, so that it skips what was not added here.
    return !PlayerIsTransformer() && DrivableVehicle::AddObstacle();
}

void DrivableAircraft::RemoveObstacle() {
    if (!PlayerIsTransformer()) DrivableVehicle::RemoveObstacle();
}

}  // namespace game
