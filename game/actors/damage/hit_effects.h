// Scene-wide emitters for the small effects of a hit. Callers reach each through its instance.
#pragma once

#include <vector>

#include "game/core/bases/scene_instance.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// Moves to where a hit landed and gives off a burst of particles.
class BaseHitEffect : public Component {
public:
    std::vector<Ref<engine::ParticleEmitter>> m_Particles;
    int countEmit = 1;

    void Emit(Vec3 pos);

    static void Describe(Description<BaseHitEffect>& type);
};

class BloodHitEffect : public BaseHitEffect, public SceneInstance<BloodHitEffect> {
    void OnCreate() override { Register(); }
};

class SparksHitEffect : public BaseHitEffect, public SceneInstance<SparksHitEffect> {
    void OnCreate() override { Register(); }
};

/// Leaves one of its splashes for a few seconds.
class BloodSFX : public Component, public SceneInstance<BloodSFX> {
public:
    std::vector<Ref<Object>> BloodSFXPrefabs;

    void Emit(Vec3 pos);

    static void Describe(Description<BloodSFX>& type);

private:
    void OnCreate() override { Register(); }
};

/// An emitter that only has to be moved into place.
template <class T>
class MovableSFX : public Component, public SceneInstance<T> {
public:
    void Emit(Vec3 pos) { Host().SetPosition(pos); }

private:
    void OnCreate() override { this->Register(); }
};

class SparksSFX : public MovableSFX<SparksSFX> {};
class WaterSpraySFX : public MovableSFX<WaterSpraySFX> {};

}  // namespace game
