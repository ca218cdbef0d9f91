// The sounds, lights and sparks of a driven car.
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/contact.h"
#include "game/actors/damage/hit_effects.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/vehicles/cars/car_controller.h"
#include "game/vehicles/cars/car_specific.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {
namespace {

constexpr float kStartPitch = 0.7f;
// A frame of 0.02 s closes a tenth of the gap to the wanted pitch.
constexpr float kPitchGlide = 5;  ///< a second
constexpr float kPitchTolerance = 0.01f;
constexpr float kIdleThrottle = 0.1f;

constexpr float kScratchSpeed = 3;  ///< m/s along the surface
// The cosine of about 45 degrees: a blow steeper than that into the surface throws no sparks.
constexpr float kScratchCosine = 0.7f;
constexpr float kScratchSeconds = 1;

// Pitches above the model's offset: the lowest and highest up to first gear, and in the gears above.
constexpr float kFirstGearLow = 0.4f;
constexpr float kFirstGearHigh = 1.5f;
constexpr float kHigherGearLow = 0.45f;
constexpr float kHigherGearHigh = 2;

/// The note that an engine should have, and the range that it must keep to.
struct EngineNote {
    float Low;
    float Target;
    float High;
};

// Above first gear the share of speed is divided by the gear: 2.4 in third gives offset + 0.8. Up
// to first gear, half the speed to the next gear with no offset gives 0.4 + 0.5 * 0.4 = 0.6. There
// the absolute value makes the note rise in reverse too. Target may lie outside Low and High;
// callers clamp it.
EngineNote NoteOf(const Gearbox& gearbox, float speed, float offset) {
    const float gearsOfSpeed = speed / gearbox.SpeedToNextGear();
    if (const int gear = gearbox.CurrentGear(); gear > 1) {
        return {offset + kHigherGearLow, offset + gearsOfSpeed / static_cast<float>(gear), offset + kHigherGearHigh};
    }
    const float low = offset + kFirstGearLow;
    return {low, low + (std::abs(gearsOfSpeed) + offset) * low, offset + kFirstGearHigh};
}

}  // namespace

// Starts from the vehicle's common sounds and replaces those that the model brings itself. Init
// must have set use_.CarSpecific first.
void CarController::TakeSounds() {
    if (!use_.CarSpecific) return;
    use_.Sound = DrivableVehicle->SoundsPrefab;
    if (!use_.CarSpecific->EngineSounds.empty()) use_.Sound.EngineSounds = use_.CarSpecific->EngineSounds;
    if (use_.CarSpecific->GearShiftSound) use_.Sound.GearShiftSound = use_.CarSpecific->GearShiftSound;
    if (BrakeAudioSource && use_.CarSpecific->BrakeSound) {
        BrakeAudioSource->SetClip(use_.CarSpecific->BrakeSound);
        BrakeAudioSource->Loop = true;
    }
    if (EngineAudioSource) EngineAudioSource->Pitch = kStartPitch;
}

// Sinks to the low note when idling or braking, glides back afterwards, follows the speed on the
// ground, and drifts to half the high note in the air.
void CarController::ProceedEnginePitchSound(float throttle) {
    if (!EngineAudioSource || !use_.CarSpecific) return;
    // The average closes 2% of the gap in 0.02 s, so the note lags behind sudden changes of speed.
    use_.AverageSpeed = engine::Lerp(use_.AverageSpeed, use_.Speed, Time::Delta());
    const auto [low, target, high] = NoteOf(use_.Gearbox, use_.AverageSpeed, use_.CarSpecific->PitchOffset);
    const bool idles = std::abs(throttle) < kIdleThrottle;
    if (!idles) ProceedEngineSound(use_.Gearbox.CurrentGear());

    float& pitch = EngineAudioSource->Pitch;
    if (idles || use_.IsBraking) {
        // Remembers that the pitch was lowered, so that it glides up again instead of jumping to
        // the target.
        use_.ReducePitch = true;
        pitch = engine::Lerp(pitch, low, kPitchGlide * Time::Delta());
    } else if (use_.ReducePitch) {
        pitch = engine::Clamp(engine::Lerp(pitch, target, kPitchGlide * Time::Delta()), low, high);
        // Once within 0.01 of the target the glide ends, and the pitch follows the speed directly.
        use_.ReducePitch = std::abs(pitch - target) >= kPitchTolerance;
    } else if (OnGround()) {
        pitch = engine::Clamp(target, low, high);
    } else {
        pitch = engine::Lerp(pitch, high / 2, high * Time::Delta());
    }
}

void CarController::ProceedEngineSound(int id) {
    const auto& clips = use_.Sound.EngineSounds;
    if (clips.empty()) return;
    // The gear is the index, capped at the last clip: gear 5 with three clips plays index 2.
    const Ref<engine::SoundClip> clip = engine::At(clips, std::min(id, engine::Count(clips) - 1));
    // The shift sound is tied to a change of clip, so gears that share the last clip change
    // without it.
    if (EngineAudioSource->Clip() != clip) {
        if (use_.Sound.GearShiftSound) {
            PointSoundManager::Instance()->PlaySoundAtPoint(Host().Position(), use_.Sound.GearShiftSound, 1);
        }
        EngineAudioSource->SetClip(clip);
    }
    if (!EngineAudioSource->IsPlaying()) EngineAudioSource->Play();
}

// The brake sound starts only above the speed to the next gear, but once playing it lasts until
// braking ends or a wheel leaves the ground. The taillights follow IsBraking alone.
void CarController::BrakeEffect() {
    if (!use_.CarSpecific) return;
    if (BrakeAudioSource) {
        if (!use_.IsBraking || !OnGround()) {
            BrakeAudioSource->Stop();
        } else if (!BrakeAudioSource->IsPlaying() && std::abs(use_.Speed) > use_.Gearbox.SpeedToNextGear()) {
            BrakeAudioSource->Play();
        }
    }
    for (const Ref<Object>& light : use_.CarSpecific->Taillights) light->SetActive(use_.IsBraking);
}

// Expects at least one contact point.
void CarController::Particles(const engine::Contact& contact) {
    const auto [point, normal] = contact.Points.front();
    const Vec3 velocity = contact.RelativeVelocity;
    const Vec3 slide = ProjectOnPlane(velocity, normal).Normalized();
    // As slide has unit length, the first product is the speed along the surface. With 5 m/s along
    // and 5 into it the cosine is 0.707 and sparks fly; with 4 along and 5 into it, it is 0.62 and
    // none do.
    const bool scrapes = Dot(slide, velocity) > kScratchSpeed && Dot(slide, velocity.Normalized()) > kScratchCosine;
    if (!scrapes || !ScratchParticles) return;

    PoolManager& pools = *PoolManager::Instance();
    // The sparks are borrowed from the pool and go back after a second.
    pools.ReturnToPoolWithDelay(pools.GetFromPool(ScratchParticles, point, Quat::LookRotation(slide + velocity)),
                                kScratchSeconds);
}

void CarController::OnHit(Vec3 point) {
    PointSoundManager::Instance()->PlaySoundAtPoint(point, HitSoundName);
    SparksHitEffect::Instance()->Emit(point);
}

}  // namespace game
