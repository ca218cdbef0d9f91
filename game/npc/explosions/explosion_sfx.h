#pragma once

#include "game/core/bases/scene_instance.h"

namespace engine {
class SoundClip;
}

namespace game {

/// Shows and sounds explosions.
class ExplosionSFX : public Component, public SceneInstance<ExplosionSFX> {
public:
    float PrefabDestructTime = 3;  ///< seconds

    /// Without a template the emitter itself moves there; without a clip the usual explosion sound plays.
    void Emit(Vec3 pos, Ref<Object> prefab, Ref<engine::SoundClip> customSound = {}, float customVolume = 1);

    static void Describe(Description<ExplosionSFX>& type);

private:
    void OnCreate() override { Register(); }
};

}  // namespace game
