/*
 * Ties sound sources to the volume settings. Both controllers call FollowVolume, which applies the
 * stored volume at once through their SoundChanged and returns the event to subscribe to, so that
 * first and later values take the same path. LocalSoundManager works the other way round, and
 * writes volumes into SoundManager.
 */
#include "game/core/globals/sound_controllers.h"

#include "engine/reflect/description.h"
#include "game/core/globals/sound_manager.h"

namespace game {

ENGINE_TYPE(BaseSoundController);
ENGINE_TYPE(BaseDinamicSoundController);
ENGINE_TYPE(LocalSoundManager);

void VolumeFollower::Describe(Description<VolumeFollower>& type) {
    type.Field("VolumeEffect", &VolumeFollower::VolumeEffect)
        .Field("IsInGameSound", &VolumeFollower::IsInGameSound)
        .Field("IsMusicPlayer", &VolumeFollower::IsMusicPlayer);
}

engine::Event<float>& VolumeFollower::FollowVolume() {
    auto& settings = *SoundManager::Instance();
    // Runs the subclass's override before anything is subscribed, so what that works on must be
    // ready: BaseSoundController finds its source first.
    SoundChanged(settings.GetSoundValue());
    return IsInGameSound ? settings.GameSoundChanged : settings.SoundChanged;
}

float VolumeFollower::VolumeFor(float value) const {
    // With a VolumeEffect of 0.5, a value of 0.8 gives 0.4, and a music player at music volume 0.5
    // gets 0.2.
    return VolumeEffect * value * (IsMusicPlayer ? SoundManager::Instance()->GetMusicValue() : 1);
}

void BaseSoundController::OnCreate() {
    source_ = Host().Find<engine::SoundSource>();
    // It follows the volume for as long as it lives.
    if (source_) FollowVolume().Add(this, &BaseSoundController::SoundChanged);
}

void BaseSoundController::SoundChanged(float value) {
    if (source_) source_->Volume = VolumeFor(value);
}

void BaseDinamicSoundController::Describe(Description<BaseDinamicSoundController>& type) {
    type.Extends<VolumeFollower>().Field("sources", &BaseDinamicSoundController::sources);
}

void BaseDinamicSoundController::SoundChanged(float value) {
    for (const Ref<engine::SoundSource>& source : sources) {
        if (source) source->Volume = VolumeFor(value);
    }
}

void LocalSoundManager::Describe(Description<LocalSoundManager>& type) {
    type.Method("SetSoundVolume", &LocalSoundManager::SetSoundVolume)
        .Method("SetMusicVolume", &LocalSoundManager::SetMusicVolume);
}

// The values stay as they are; the setters are called because they raise the change events even
// then.
void LocalSoundManager::OnStart() {
    SetSoundVolume(SoundManager::Instance()->GetSoundValue());
    SetMusicVolume(SoundManager::Instance()->GetMusicValue());
}

void LocalSoundManager::SetSoundVolume(float value) {
    SoundManager::Instance()->SetSoundValue(value);
}

void LocalSoundManager::SetMusicVolume(float value) {
    SoundManager::Instance()->SetMusicValue(value);
}

}  // namespace game
