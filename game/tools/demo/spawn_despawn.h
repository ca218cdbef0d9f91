#pragma once

#include "game/prelude.h"

namespace game {

/// Puts a character into the scene and takes it out again, to try the camera with a target that comes and goes.
class SpawnDespawn : public Component {
public:
    Ref<Object> CharacterPrefab;
    /// Where the next character appears: this object's place at first, then where the last one was taken out.
    Vec3 position;

    /// The character now in the scene, if any.
    Ref<Object> Character() const { return character_; }

    /// Creates the character, points the camera at it and gives it back the mode it starts in. One at a time.
    void Spawn();
    /// Keeps the character's place for the next one, destroys it and leaves the camera without a mode.
    void Despawn();

    static void Describe(Description<SpawnDespawn>& type);

private:
    void OnCreate() override { position = Host().Position(); }

    Ref<Object> character_;
};

}  // namespace game
