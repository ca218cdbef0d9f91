#include "game/player/sensors/character_sensor.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/npc/body/talking_object.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {

ENGINE_TYPE(CharacterSensor);
ENGINE_TYPE(CharacterSensorLight);
ENGINE_TYPE(CharacterSource);

void CharacterSensor::ProceedOnEnter(engine::Collider& other) {
    const Ref<TalkingObject> talker = other.Host().FindInParents<TalkingObject>();
    if (talker && talker->IsGreetingAvaible()) talker->TalkPhraseOfType(TalkingObject::PhraseType::Greeting);
}

void CharacterSensor::ProceedOnStay(engine::Collider& other) {
    const Ref<DrivableVehicle> vehicle = other.Host().FindInParents<DrivableVehicle>();
    if (!vehicle) return;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (interactions->Player()->MoveToCar) {
        interactions->AddObstacle(vehicle);
    } else {
        interactions->NewNearestVehicle(vehicle);
    }
}

}  // namespace game
