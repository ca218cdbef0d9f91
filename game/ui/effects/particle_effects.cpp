/*
 * Moves particles on real time in two ways. UIParticleSystem builds a fixed pool of child images
 * once, then each frame launches idle ones at the emission rate and moves those in flight; a
 * particle that reaches its lifetime is hidden and its slot can be used again.
 * UnscaledTimeParticle steps the engine's own emitters by hand while the time scale is close to
 * zero.
 */
#include "game/ui/effects/particle_effects.h"

#include "engine/reflect/description.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace game {
namespace {

/// Directions shorter than this are no direction at all.
constexpr float kShortest = 0.00001f;

}  // namespace

ENGINE_TYPE(UIParticleSystem);
ENGINE_TYPE(UnscaledTimeParticle);

void UIParticleSystem::Describe(Description<UIParticleSystem>& type) {
    type.Field("Particle", &UIParticleSystem::Particle)
        .Field("Duration", &UIParticleSystem::Duration)
        .Field("Looping", &UIParticleSystem::Looping)
        .Field("Lifetime", &UIParticleSystem::Lifetime)
        .Field("Speed", &UIParticleSystem::Speed)
        .Field("Size", &UIParticleSystem::Size)
        .Field("Rotation", &UIParticleSystem::Rotation)
        .Field("PlayOnAwake", &UIParticleSystem::PlayOnAwake)
        .Field("Gravity", &UIParticleSystem::Gravity)
        .Field("EmissionsPerSecond", &UIParticleSystem::EmissionsPerSecond)
        .Field("EmissionDirection", &UIParticleSystem::EmissionDirection)
        .Field("EmissionAngle", &UIParticleSystem::EmissionAngle)
        .Field("ColorOverLifetime", &UIParticleSystem::ColorOverLifetime)
        .Field("SizeOverLifetime", &UIParticleSystem::SizeOverLifetime)
        .Field("SpeedOverLifetime", &UIParticleSystem::SpeedOverLifetime)
        .Method("Play", &UIParticleSystem::Play)
        .Method("Stop", &UIParticleSystem::Stop);
}

// The pool has to exist before Play, since OnFrame ends the emission at once when it finds the
// pool empty.
void UIParticleSystem::OnCreate() {
    if (ParticlePool.empty()) Init();
    if (PlayOnAwake) Play();
}

void UIParticleSystem::Init() {
    // With the defaults, 5 s at 10 a second is 50 in flight, and 50 * 1.1 + 1 gives 56. The added
    // 1 leaves at least one particle at very low rates. The size is fixed here, so raising
    // Lifetime or EmissionsPerSecond later does not enlarge the pool.
    const int count = static_cast<int>(std::floor(Lifetime * EmissionsPerSecond * PoolMargin + 1));
    for (int i = 0; i < count; ++i) {
        Object& particle = Host().CreateChild("Particle");
        particle.Add<engine::Widget>().SetSize(Vec2::One() * ParticleSide);
        auto& image = particle.Add<engine::Image>();
        image.Sprite = Particle;
        // Particles must not catch the taps meant for the controls beneath them.
        image.StopsPointers = false;
        particle.SetActive(false);
        ParticlePool.push_back(image);
    }
    // flights and ParticlePool share their indices, so they must stay the same length.
    flights.assign(ParticlePool.size(), {});
    ParticlePoolPointer = 0;
}

int UIParticleSystem::InFlight() const {
    return static_cast<int>(std::ranges::count_if(flights, [](const Flight& flight) { return flight.Flying; }));
}

// Restarts the emission clocks; particles already in flight carry on.
void UIParticleSystem::Play() {
    isPlaying = emitting = true;
    Playtime = emissionTimer = 0;
}

void UIParticleSystem::Stop() {
    for (std::size_t i = 0; i < ParticlePool.size(); ++i) {
        // An image may be gone by now, but its flight is still cleared so that OnFrame does not
        // move it.
        if (ParticlePool[i]) ParticlePool[i]->Host().SetActive(false);
        flights[i].Flying = false;
    }
}

void UIParticleSystem::OnFrame() {
    const float dt = engine::Time::RealDelta();
    if (emitting) {
        // When the duration is over only the emission ends; the loop below still flies the
        // remaining particles to the end of their lives.
        if (isPlaying && (Playtime < Duration || Looping) && !ParticlePool.empty()) {
            Playtime += dt;
            emissionTimer += dt;
            const float interval = 1 / EmissionsPerSecond;
            // A long frame launches several particles and keeps the remainder. At 10 a second, a
            // frame of 0.25 s launches two and carries 0.05 s over.
            while (emissionTimer > interval) {
                emissionTimer -= interval;
                ParticlePoolPointer = (ParticlePoolPointer + 1) % PoolSize();
                // Slots are taken from the back of the pool: in a pool of 56 the first launch uses
                // index 54, then 53 down to 0, then 55.
                Launch(PoolSize() - 1 - ParticlePoolPointer);
            }
        } else {
            emitting = isPlaying = false;
        }
    }
    // Runs after the launches, so a new particle is already aged and styled in the frame it
    // appears.
    for (int i = 0; i < PoolSize(); ++i) {
        if (flights[static_cast<std::size_t>(i)].Flying) Fly(i, dt);
    }
}

void UIParticleSystem::Launch(int index) {
    Flight& flight = engine::At(flights, index);
    // A slot still in flight is left alone, and that launch is dropped rather than cutting the
    // flight short.
    if (flight.Flying) return;
    // The angle is the whole spread, so 90 turns the direction by anything from -45 to 45 degrees.
    const float turn = random.Range(-EmissionAngle / 2, EmissionAngle / 2);
    const Vec3 direction = Quat::Euler(0, 0, turn) * Vec3::FromXY(EmissionDirection);
    // A direction too short to normalize becomes zero, and then gravity alone moves the particle.
    flight = {
        .Age = 0, .Direction = direction.Length() < kShortest ? Vec2{} : direction.XY().Normalized(), .Flying = true};
    Object& particle = engine::At(ParticlePool, index)->Host();
    // Only the position is reset, because Fly adds to it; scale, rotation and colour are
    // overwritten from the age.
    particle.SetLocalPosition({});
    particle.SetActive(true);
}

void UIParticleSystem::Fly(int index, float dt) {
    Flight& flight = engine::At(flights, index);
    engine::Image& image = *engine::At(ParticlePool, index);
    flight.Age += dt;
    if (flight.Age >= Lifetime) {
        flight.Flying = false;
        return image.Host().SetActive(false);
    }
    // Stays below 1, as older particles have returned above. The gravity part of the step grows
    // with age: at the default -9.81, a particle one second old drops 9.81 units in that frame.
    const float a = flight.Age / Lifetime;
    Object& particle = image.Host();
    // A step each frame, as designed, rather than a speed in units a second.
    const Vec2 step = Vec2{0, 1} * Gravity * flight.Age + flight.Direction * SpeedOverLifetime.Evaluate(a) * Speed;
    particle.SetLocalPosition(particle.LocalPosition() + Vec3::FromXY(step));
    particle.SetLocalScale(Vec3::One() * (SizeOverLifetime.Evaluate(a) * Size));
    particle.SetLocalRotation(Quat::Euler(0, 0, Rotation * flight.Age));
    image.Color = ColorOverLifetime.Evaluate(a);
}

void UnscaledTimeParticle::OnEnable() {
    // Collected at each enabling, so emitters added below the object afterwards are not stepped
    // until the next one.
    m_ParticleSystem = Host().FindAllInChildren<engine::ParticleEmitter>();
}

void UnscaledTimeParticle::OnFrame() {
    // At 0.01 or above the emitters are left to the engine; stepping them here too would advance
    // them twice.
    if (engine::Time::Scale() >= PausedScale) return;
    for (const Ref<engine::ParticleEmitter>& emitter : m_ParticleSystem) {
        if (emitter) emitter->Simulate(engine::Time::RealDelta());
    }
}

}  // namespace game
