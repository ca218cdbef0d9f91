/*
 * Holds the playback state of one source: a main clip that can be positioned, and one-shot clips
 * over it. Play and PlayOnce enlist the source with Audio, which then calls Advance in each frame
 * that is not paused. Advance moves the playbacks on by real time, drops the finished ones and
 * lists a voice for each that is left. The time is counted here and not read back from the sound
 * device.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/audio.h"
#include "engine/reflect/description.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 3;

/// Also turns a NaN into the lowest value.
float Limit(float value, float lowest, float highest) {
    return value > lowest ? std::min(value, highest) : lowest;
}

}  // namespace

ENGINE_TYPE(SoundSource);

void SoundSource::Describe(Description<SoundSource>& type) {
    type.Field("Clip", &SoundSource::clip_)
        .Field("Volume", &SoundSource::Volume)
        .Field("Pitch", &SoundSource::Pitch)
        .Field("Loop", &SoundSource::Loop)
        .Field("PlayOnEnable", &SoundSource::PlayOnEnable)
        .Field("Spatial", &SoundSource::Spatial)
        .Field("NearDistance", &SoundSource::NearDistance)
        .Field("FarDistance", &SoundSource::FarDistance)
        .Method("Play", &SoundSource::Play);
}

void SoundSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void SoundSource::OnDisable() {
    Stop();
}

// The start position goes too, since it was measured in the old clip. Setting the same clip again
// also stops it.
void SoundSource::SetClip(Ref<SoundClip> clip) {
    clip_ = clip;
    main_.reset();
    startPosition_ = 0;
}

void SoundSource::Play() {
    if (!clip_ || !Host().IsActive() || !IsEnabled()) return;
    main_ = Begin(*clip_);
    // Uses the start position up, so that the next Play begins at 0 unless a new position is set.
    main_->voice.Position = std::exchange(startPosition_, 0);
}

void SoundSource::PlayOnce(Ref<SoundClip> clip, float volume) {
    if (!clip || !Host().IsActive() || !IsEnabled()) return;
    oneShots_.push_back(Begin(*clip));
    oneShots_.back().volume = volume;
}

void SoundSource::Stop() {
    main_.reset();
    oneShots_.clear();
    startPosition_ = 0;
}

float SoundSource::Position() const {
    return main_ ? static_cast<float>(main_->voice.Position) : startPosition_;
}

void SoundSource::SetPosition(float seconds) {
    startPosition_ = Limit(seconds, 0, clip_ ? clip_->Length() : 0);
    // A running clip is begun again, because the device takes a position only with a new voice id.
    // Otherwise the position waits for Play.
    if (main_) Play();
}

SoundSource::Playback SoundSource::Begin(const SoundClip& clip) {
    return {.voice = {.Id = Audio::Enlist(*this), .Wave = clip.Wave()}};
}

void SoundSource::Advance(float realSeconds, const Ear& ear, std::vector<Voice>& voices) {
    // Read anew in each frame, so Loop can be switched while the clip plays. One-shots keep the
    // default of false and come to an end even on a looping source.
    if (main_) main_->voice.Loop = Loop;
    if (main_ && !Progress(*main_, realSeconds)) main_.reset();
    std::erase_if(oneShots_, [&](Playback& playback) { return !Progress(playback, realSeconds); });

    const Vec3 offset = Spatial ? Host().Position() - ear.Position : Vec3::Zero();
    const float gain = Limit(Volume, 0, 1) * GainAt(offset.Length());
    const auto sound = [&](const Playback& playback) {
        Voice& voice = voices.emplace_back(playback.voice);
        // The limit applies to the product: a gain of 0.5 and a one-shot volume of 3 give 1.5,
        // which becomes 1.
        voice.Gain = Limit(gain * playback.volume, 0, 1);
        voice.Direction = (ear.Rotation.Inverse() * offset).Normalized();
    };
    if (main_) sound(*main_);
    std::ranges::for_each(oneShots_, sound);
}

/// Tells whether the playback goes on.
bool SoundSource::Progress(Playback& playback, float realSeconds) const {
    Voice& voice = playback.voice;
    // The lower limit keeps a pitch of zero or less creeping forwards.
    voice.Pitch = Limit(Pitch, kLowestPitch, kHighestPitch);
    const float length = voice.Wave->Seconds();
    // The time since the last frame was over before a new playback began.
    if (std::exchange(playback.isNew, false)) return length > 0;
    voice.Position += realSeconds * voice.Pitch;
    // The length is above zero here, because an empty wave ends in its first frame. In a clip of 2
    // seconds, 2.5 wraps to 0.5.
    if (voice.Loop) voice.Position = std::fmod(voice.Position, length);
    return voice.Position < length;
}

/// Falls off as in the open air, and is bent down to reach silence at FarDistance.
float SoundSource::GainAt(float distance) const {
    if (!Spatial) return 1;
    if (distance >= FarDistance) return 0;
    if (distance <= NearDistance) return 1;
    // The returns above leave only distances between near and far, so the divisor is not zero.
    // With 6 and 90, a distance of 48 gives 42 / 84 = 0.5, and a gain of 6 / 48 * 0.75, about
    // 0.094.
    const float outward = (distance - NearDistance) / (FarDistance - NearDistance);
    return NearDistance / distance * (1 - outward * outward);
}

}  // namespace engine
