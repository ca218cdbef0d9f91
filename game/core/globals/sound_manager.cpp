/*
 * Holds the volumes and mutes for the run, starting from the profile's values clamped to 0..1.
 * Volume changes go through SetSoundValue or SetMusicValue, which tell the listeners, keep the
 * value and store it in the profile. The mute setters flip a flag and set the same volume again,
 * so that listeners hear the effect.
 */
#include "game/core/globals/sound_manager.h"

#include "engine/audio/sound_source.h"
#include "game/core/profile/base_profile.h"

namespace game {
namespace {

engine::RunState<SoundManager> soundManager;

}  // namespace

SoundManager::SoundManager()
    : soundValue_(engine::Clamp01(BaseProfile::SoundVolume())),
      musicValue_(engine::Clamp01(BaseProfile::MusicVolume())) {}

Ref<SoundManager> SoundManager::Instance() {
    return *soundManager;
}

void SoundManager::PlaySoundAtPosition(Ref<engine::SoundClip> clip, Vec3 position, SoundType type) {
    if (!clip) return;
    Object& speaker = Object::Create("Sound");
    speaker.SetPosition(position);
    auto& source = speaker.Add<engine::SoundSource>();
    source.Spatial = true;
    source.PlayOnce(clip, Instance()->GetValueByType(type));
    // Timed on the real clock, so that a time scale of 0 does not hold up the removal.
    engine::CallLater(clip->Length(), engine::Clock::Real, {&speaker, [&speaker] { speaker.Destroy(); }});
}

void SoundManager::SetSoundValue(float volume) {
    // Listeners get the effective volume, while the field keeps the one set: at 0.7 and muted they
    // hear 0, and unmuting brings back 0.7. During the raise GetSoundValue still gives the old
    // value.
    SoundChanged.Raise(soundMuted_ ? 0 : volume);
    GameSoundChanged.Raise(gameSoundMuted_ ? 0 : volume);
    soundValue_ = volume;
    BaseProfile::SetSoundVolume(volume);
}

void SoundManager::SetMusicValue(float volume) {
    MusicChanged.Raise(musicMuted_ ? 0 : volume);
    musicValue_ = volume;
    BaseProfile::SetMusicVolume(volume);
}

void SoundManager::SetValueByType(float volume, SoundType type) {
    if (type == SoundType::Music) {
        SetMusicValue(volume);
    } else {
        // Sound and GameSound share one volume and differ only in their mutes.
        SetSoundValue(volume);
    }
}

void SoundManager::AddValueChangeByType(SoundType type, ValueChanged listener) {
    switch (type) {
        case SoundType::Sound: return SoundChanged.Add(std::move(listener));
        case SoundType::GameSound: return GameSoundChanged.Add(std::move(listener));
        case SoundType::Music: return MusicChanged.Add(std::move(listener));
    }
}

void SoundManager::SetSoundMuted(bool muted) {
    soundMuted_ = muted;
    SetSoundValue(soundValue_);
}

void SoundManager::SetGameSoundMuted(bool muted) {
    gameSoundMuted_ = muted;
    SetSoundValue(soundValue_);
}

void SoundManager::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    SetMusicValue(musicValue_);
}

}  // namespace game
