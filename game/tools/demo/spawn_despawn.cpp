/*
 * Adds and removes one character at a time and tells the camera of each change. Both methods share
 * character_: Spawn does nothing while it is set, and Despawn does nothing while it is empty.
 */
#include "game/tools/demo/spawn_despawn.h"

#include "engine/reflect/description.h"
#include "game/camera_input/camera/camera_manager.h"

namespace game {

ENGINE_TYPE(SpawnDespawn);

void SpawnDespawn::Describe(Description<SpawnDespawn>& type) {
    type.Field("CharacterPrefab", &SpawnDespawn::CharacterPrefab)
        .Field("position", &SpawnDespawn::position)
        .Method("Spawn", &SpawnDespawn::Spawn)
        .Method("Despawn", &SpawnDespawn::Despawn);
}

void SpawnDespawn::Spawn() {
    // A second press would leave the first character behind, out of reach of Despawn.
    if (character_) return;
    character_ = CharacterPrefab->Clone(position, Host().Rotation());
    const auto camera = CameraManager::Instance();
    camera->SetCameraTarget(character_);
    camera->ResetCameraMode();
}

void SpawnDespawn::Despawn() {
    if (!character_) return;
    // Read before Destroy, while the character still has a place to give.
    position = character_->Position();
    character_->Destroy();
    character_ = {};
    CameraManager::Instance()->SetMode(Ref<CameraMode>{});
}

}  // namespace game
