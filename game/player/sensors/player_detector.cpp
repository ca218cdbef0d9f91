/*
 * Raises a wired event when a collider that carries the player's sensor enters the trigger.
 */
#include "game/player/sensors/player_detector.h"

#include "engine/physics/collider.h"
#include "game/player/sensors/character_sensor.h"

namespace game {

ENGINE_TYPE(PlayerDetector);

void PlayerDetector::Describe(Description<PlayerDetector>& type) {
    type.Field("onCharacterEnter", &PlayerDetector::onCharacterEnter);
}

// Looks on the collider's own object and not in its parents, so the player's other colliders do
// not count unless they carry the sensor themselves.
bool PlayerDetector::IsPlayer(const engine::Collider& other) {
    return other.Host().Find<CharacterSensor>() != nullptr;
}

void PlayerDetector::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(other)) onCharacterEnter.Raise();
}

}  // namespace game
