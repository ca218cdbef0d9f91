/*
 * Simulates particles in world space and submits them as meshes or flat squares. At the end of
 * each frame Advance moves and ages those alive, drops the expired and then lets EmitDue add new
 * ones, while Submit and WorldBounds only read the result. Playing and stopping merely set flags
 * and the clock, which the next Advance acts on.
 */
#include "engine/render/particle_emitter.h"

#include "engine/reflect/description.h"
#include "engine/render/draw_list.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// One stream for the whole run, from which each emitter draws the seed of its own stream as it is
// created.
RunState<RandomStream> seeds;

}  // namespace

ENGINE_TYPE(ParticleEmitter);

void ParticleEmitter::Describe(Description<ParticleEmitter>& type) {
    using Self = ParticleEmitter;
    type.Extends<Renderer>()
        .Field("PlaysOnEnable", &Self::PlaysOnEnable)
        .Field("Loops", &Self::Loops)
        .Field("Duration", &Self::Duration)
        .Field("Rate", &Self::Rate)
        .Field("Burst", &Self::Burst)
        .Field("MaxParticles", &Self::MaxParticles)
        .Field("Radius", &Self::Radius)
        .Field("Spread", &Self::Spread)
        .Field("Lifetime", &Self::Lifetime)
        .Field("Speed", &Self::Speed)
        .Field("Acceleration", &Self::Acceleration)
        .Field("Drag", &Self::Drag)
        .Field("Mesh", &Self::Mesh)
        .Field("Size", &Self::Size)
        .Field("SizeOverLife", &Self::SizeOverLife)
        .Field("StartColor", &Self::StartColor)
        .Field("ColorOverLife", &Self::ColorOverLife)
        .Field("Spin", &Self::Spin)
        .Field("Upright", &Self::Upright)
        .Field("Stretch", &Self::Stretch)
        .Method("Play", &Self::Play)
        .Method("Stop", &Self::Stop);
}

void ParticleEmitter::OnCreate() {
    random_ = RandomStream(seeds->Next());
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    if (PlaysOnEnable) Restart();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    // A burst still due may stay flagged, since EmitDue runs only while emitting and Restart sets
    // both flags anyway.
    emitting_ = false;
    particles_.clear();
}

void ParticleEmitter::OnLateFrame() {
    Advance(Time::Delta());
}

void ParticleEmitter::Restart() {
    // The burst waits for the frame's end, since a pooled effect is often placed after it is switched on.
    emitting_ = burstDue_ = true;
    // Live particles and the fraction in owed_ are kept, so restarting a running emitter adds a
    // burst to what is in flight.
    playedFor_ = 0;
}

void ParticleEmitter::Play() {
    for (const auto& emitter : Host().FindAllInChildren<ParticleEmitter>()) emitter->Restart();
}

void ParticleEmitter::Stop() {
    for (const auto& emitter : Host().FindAllInChildren<ParticleEmitter>()) emitter->emitting_ = false;
}

Vec3 ParticleEmitter::PickDirection() {
    // Drawing the cosine evenly, not the angle, gives equal areas of the cap equal chances. A
    // Spread of 180 draws from -1 to 1, the whole sphere; 0 always gives straight forward.
    const float forward = random_.Range(std::cos(ToRadians(Spread)), 1.0f);
    const float around = random_.Range(0.0f, 2 * kPi);
    // Rounding could push the difference just below zero, where the root would be NaN.
    const float side = std::sqrt(std::max(0.0f, 1 - forward * forward));
    return {side * std::cos(around), side * std::sin(around), forward};
}

void ParticleEmitter::Emit(int count) {
    const Vec3 scale = Abs(Host().WorldScale());
    // A size is one number, so the smallest axis rules: a scale of (2, -1, 3) sizes particles by
    // 1.
    const float sizeScale = std::min({scale.x, scale.y, scale.z});
    const auto within = [this](Vec2 range) { return random_.Range(range.x, range.y); };
    // With 195 alive and a maximum of 200, a count of 10 adds 5 and the rest are dropped. A count
    // of zero or less adds none.
    for (int left = std::min(count, MaxParticles - ParticleCount()); left > 0; --left) {
        particles_.push_back({.Position = Host().PointToWorld(random_.InSphere() * Radius),
                              .Velocity = Host().DirectionToWorld(Scale(PickDirection(), scale)) * within(Speed),
                              .Lifetime = within(Lifetime),
                              .Size = within(Size) * sizeScale,
                              .Angle = within({0, 360}),
                              .Spin = within({-Spin, Spin})});
    }
}

void ParticleEmitter::EmitDue(float seconds) {
    if (std::exchange(burstDue_, false)) Emit(Burst);
    // At a Rate of 10, a step of 0.25 s owes 2.5: two are born and 0.5 carries over. The whole
    // part is taken off even when MaxParticles refused it, so no backlog builds up.
    owed_ += Rate * seconds;
    Emit(FloorToInt(owed_));
    owed_ -= std::floor(owed_);
    playedFor_ += seconds;
    // Tested after emitting, so the step that crosses Duration still emits for its full length.
    if (!Loops && playedFor_ >= Duration) emitting_ = false;
}

void ParticleEmitter::Advance(float seconds) {
    if (!particles_.empty()) {
        // Exponential decay makes the slowing independent of the step: a Drag of 1 keeps about
        // 0.37 of the velocity after a second, in one step or in sixty.
        const float kept = std::exp(-Drag * seconds);
        for (Particle& particle : particles_) {
            particle.Velocity = particle.Velocity * kept + Acceleration * seconds;
            particle.Position += particle.Velocity * seconds;
            particle.Age += seconds;
        }
        // Expired particles go before EmitDue runs, which frees their places under MaxParticles
        // for the new ones.
        std::erase_if(particles_, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    }
    if (emitting_) EmitDue(seconds);
}

Bounds ParticleEmitter::WorldBounds() const {
    // Starting from the first particle rather than the object keeps the box from stretching back
    // to an object that has moved on.
    Bounds bounds{particles_.empty() ? Host().Position() : particles_.front().Position};
    for (const Particle& particle : particles_) bounds.Include(Bounds{particle.Position, Vec3::One() * particle.Size});
    return bounds;
}

void ParticleEmitter::Submit(DrawList& list) const {
    if (particles_.empty()) return;
    const Surface surface = CurrentSurface();
    if (!Mesh) list.BeginShapes(surface, particles_.back().Position);

    for (const Particle& particle : particles_) {
        const float life = InverseLerp(0, particle.Lifetime, particle.Age);
        const float size = particle.Size * SizeOverLife.Evaluate(life);
        const float angle = particle.Angle + particle.Spin * particle.Age;
        const Color color = StartColor * ColorOverLife.Evaluate(life);
        if (Mesh) {
            // A mesh takes its tint through its own copy of the surface, whereas squares share the
            // surface begun above and carry their colour each.
            Surface colored = surface;
            colored.Color = surface.Color * color;
            // A tumbling mesh spins about X, with its birth angle as a fixed heading about Y.
            const Quat turn = Upright ? Quat::Euler(0, angle, 0) : Quat::Euler(angle, particle.Angle, 0);
            list.AddMesh(*Mesh, Mat4::Compose(particle.Position, turn, Vec3::One() * size), colored);
        } else if (Stretch > 0) {
            // The length is speed times Stretch plus the size: at 4 m/s, a Stretch of 0.5 and a
            // size of 1 give 3 m. The cross product below turns the strip's flat side to the eye.
            const Vec3 along = particle.Velocity * Stretch + particle.Velocity.Normalized() * size;
            const Vec3 across = Cross(along, list.TowardsEye(particle.Position)).Normalized() * size;
            list.AddRectangle(particle.Position, along / 2, across / 2, color);
        } else {
            const Quat turn = list.EyeRotation() * Quat::Euler(0, 0, angle);
            list.AddRectangle(particle.Position, turn * Vec3{size / 2, 0, 0}, turn * Vec3{0, size / 2, 0}, color);
        }
    }
}

}  // namespace engine
