/*
 * Registers by name the fields that describe a playable model. PlayerManager reads them when it
 * takes a model into play: the scripts become its current references, the initializer is run, and
 * the camera mode and collision configuration are applied.
 */
#include "game/player/player_setuper_helper.h"

#include "engine/reflect/description.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/models/player_initializer.h"
#include "game/player/player.h"
#include "game/weapons/holding/weapon_controller.h"

namespace game {

ENGINE_TYPE(PlayerSetuperHelper);

// The names are plain strings, so renaming a member in the class leaves its registered name as it
// was, and the two must be kept in step by hand.
void PlayerSetuperHelper::Describe(Description<PlayerSetuperHelper>& type) {
    type.Field("PlayerScript", &PlayerSetuperHelper::PlayerScript)
        .Field("WeaponController", &PlayerSetuperHelper::WeaponController)
        .Field("AnimationController", &PlayerSetuperHelper::AnimationController)
        .Field("Initializer", &PlayerSetuperHelper::Initializer)
        .Field("CameraModeType", &PlayerSetuperHelper::CameraModeType)
        .Field("CollisionConfigName", &PlayerSetuperHelper::CollisionConfigName)
        .Field("Rope", &PlayerSetuperHelper::Rope)
        .Field("SuperFly", &PlayerSetuperHelper::SuperFly)
        .Field("SuperKick", &PlayerSetuperHelper::SuperKick)
        .Field("TransformationControlsPanels", &PlayerSetuperHelper::TransformationControlsPanels);
}

}  // namespace game
