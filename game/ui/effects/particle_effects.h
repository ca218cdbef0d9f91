// Particles that keep moving while the game is paused.
#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/scene/random.h"
#include "game/prelude.h"

namespace engine {
class Image;
class ParticleEmitter;
class Sprite;
}  // namespace engine

namespace game {

/// Particles made of UI images, on real time: a pool of them below its object is launched at a steady rate.
class UIParticleSystem : public Component {
public:
    /// The pool holds this share more particles than can be in flight at once.
    static constexpr float PoolMargin = 1.1f;
    static constexpr float ParticleSide = 100;  ///< units, as a new UI image is

    Ref<engine::Sprite> Particle;
    float Duration = 5;  ///< seconds of emission, unless it loops
    bool Looping = true;
    float Lifetime = 5;  ///< seconds
    float Speed = 5;     ///< units a frame
    float Size = 1;
    float Rotation = 0;  ///< degrees a second of age
    bool PlayOnAwake = true;
    float Gravity = -9.81f;
    float EmissionsPerSecond = 10;
    Vec2 EmissionDirection{0, 1};
    float EmissionAngle = 90;  ///< degrees, the whole spread
    engine::Gradient ColorOverLifetime;
    engine::Curve SizeOverLifetime = engine::Curve::Constant(1);  ///< over the age, 0 to 1
    engine::Curve SpeedOverLifetime = engine::Curve::Constant(1);

    bool IsPlaying() const { return isPlaying; }
    int PoolSize() const { return static_cast<int>(ParticlePool.size()); }
    int InFlight() const;
    void Play();
    /// Hides every particle. An emission under way goes on.
    void Stop();

    static void Describe(Description<UIParticleSystem>& type);

private:
    struct Flight {
        float Age = 0;
        Vec2 Direction;
        bool Flying = false;
    };

    void OnCreate() override;
    void OnDisable() override { Stop(); }
    void OnFrame() override;

    void Init();
    void Launch(int index);
    void Fly(int index, float dt);

    std::vector<Ref<engine::Image>> ParticlePool;
    std::vector<Flight> flights;
    int ParticlePoolPointer = 0;
    float Playtime = 0;
    float emissionTimer = 0;
    bool isPlaying = false;
    bool emitting = false;
    engine::RandomStream random;  ///< of its own, since particles only decorate
};

/// Lets the particle effects at and below its object go on while the game is paused.
class UnscaledTimeParticle : public Component {
public:
    /// Below this time scale the game counts as paused.
    static constexpr float PausedScale = 0.01f;

    static void Describe(Description<UnscaledTimeParticle>&) {}

private:
    void OnEnable() override;
    void OnFrame() override;

    std::vector<Ref<engine::ParticleEmitter>> m_ParticleSystem;
};

}  // namespace game
