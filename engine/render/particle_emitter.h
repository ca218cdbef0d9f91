#pragma once

#include <vector>

#include "engine/base/checked.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/random.h"

namespace engine {

/// Throws particles along its object's forward direction. They stay put when it moves on, go when it is disabled,
/// and draw on a random stream of their own. The object's scale sizes them and the space they fill.
class ParticleEmitter : public Renderer {
public:
    // When
    bool PlaysOnEnable = true;
    bool Loops = true;
    float Duration = 1;  ///< seconds, unless it loops
    float Rate = 10;     ///< a second
    int Burst = 0;       ///< at the start
    int MaxParticles = 200;

    // Where and how fast. A Vec2 is the range from which each particle takes a value.
    float Radius = 0;   ///< metres round the object in which they are born
    float Spread = 15;  ///< degrees off forward; 180 is every way
    Vec2 Lifetime{1, 1};
    Vec2 Speed{1, 1};
    Vec3 Acceleration;  ///< in the world, m/s²
    float Drag = 0;     ///< a second

    // What
    /// Without one each is a square that faces the camera.
    Ref<engine::Mesh> Mesh;
    Vec2 Size{1, 1};  ///< metres across
    Curve SizeOverLife = Curve::Constant(1);
    Color StartColor;
    Gradient ColorOverLife;
    float Spin = 0;        ///< at most, in degrees a second
    bool Upright = false;  ///< a mesh turns only about the vertical, and does not tumble
    float Stretch = 0;     ///< seconds of its motion by which a square is drawn out

    /// Both act on the emitters of descendants too. Playing one that runs starts it over.
    void Play();
    /// Ends the emission; particles in flight live on.
    void Stop();

    void Emit(int count);
    /// Moves the particles on by that time, and emits what falls due in it, as the frame would.
    void Simulate(float seconds) { Advance(seconds); }

    int ParticleCount() const { return Count(particles_); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    static void Describe(Description<ParticleEmitter>& type);

private:
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        float Age = 0;
        float Lifetime = 1;
        float Size = 1;
        float Angle = 0;
        float Spin = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Restart();
    void Advance(float seconds);
    void EmitDue(float seconds);
    Vec3 PickDirection();

    std::vector<Particle> particles_;
    RandomStream random_;
    bool emitting_ = false;
    bool burstDue_ = false;
    float playedFor_ = 0;
    float owed_ = 0;  ///< the fraction of a particle that the rate has not yet made whole
};

}  // namespace engine
