#pragma once

#include "game/core/bases/scene_instance.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// One burst of sparks that any shot may set off where it passes.
class BulletTrace : public Component, public SceneInstance<BulletTrace> {
public:
    Ref<engine::ParticleEmitter> bulletTrace;

    /// Moves the burst there, points it that way and plays it.
    void BulletTraceFX(Vec3 pos, Vec3 direction);

    static void Describe(Description<BulletTrace>& type);

private:
    void OnCreate() override { RegisterIfFirst(); }
};

}  // namespace game
