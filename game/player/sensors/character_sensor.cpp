/*
 * Turns trigger contacts around the player into greetings, vehicle offers and metro offers. The
 * private trigger callbacks in the header forward to the two virtual methods here, so a derived
 * sensor changes its reactions by overriding those.
 */
#include "game/player/sensors/character_sensor.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "game/npc/body/talking_object.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/world/metro/metro.h"
#include "game/world/metro/metro_manager.h"

namespace game {

ENGINE_TYPE(CharacterSensor);
ENGINE_TYPE(CharacterSensorLight);
ENGINE_TYPE(CharacterSource);

void CharacterSensor::ProceedOnEnter(engine::Collider& other) {
    const Ref<TalkingObject> talker = other.Host().FindInParents<TalkingObject>();
    if (talker && talker->IsGreetingAvaible()) talker->TalkPhraseOfType(TalkingObject::PhraseType::Greeting);
}

// Runs for as long as contact lasts, so the nearest vehicle and the current metro are reported
// repeatedly. The search goes up through the parents because the collider may sit on a child of
// the vehicle.
void CharacterSensor::ProceedOnStay(engine::Collider& other) {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (const Ref<DrivableVehicle> vehicle = other.Host().FindInParents<DrivableVehicle>()) {
        // While MoveToCar is set, a vehicle is passed on as an obstacle and not as a new
        // candidate.
        if (interactions->Player()->MoveToCar) {
            interactions->AddObstacle(vehicle);
        } else {
            interactions->NewNearestVehicle(vehicle);
        }
    }
    if (const Ref<Metro> metro = other.Host().FindInParents<Metro>(); metro && !interactions->Player()->IsFlying()) {
        // The button is optional; the metro is recorded without it too.
        if (interactions->GetInMetroButton) interactions->GetInMetroButton->Host().SetActive(true);
        MetroManager::Instance()->CurrentMetro = metro;
    }
}

}  // namespace game
