/*
 * Plays clips at points in the world through sources borrowed from the pool. The overloads that
 * take a kind or a name look up a row of AudioClips, whose own volume and template Play then
 * passes on; the others are handed their clip. Both ways end in PlaySound, which sets up one
 * source and books its return. The callers inside this class scale by currentVolume, which is set
 * on creation and renewed by SoundManager's game-sound event.
 */
#include "game/core/globals/point_sound_manager.h"

#include "engine/audio/sound_source.h"
#include "engine/base/content_gap.h"
#include "engine/reflect/description.h"
#include "engine/reflect/enum.h"
#include "game/core/globals/sound_manager.h"
#include "game/core/pools/pool_manager.h"

namespace game {

using engine::SoundClip;

ENGINE_TYPE(PointSoundManager);

void PointSoundManager::AudioClipConfig::Describe(Description<AudioClipConfig>& type) {
    type.Field("name", &AudioClipConfig::name)
        .Field("specificPointSound", &AudioClipConfig::specificPointSound)
        .Field("clip", &AudioClipConfig::clip)
        .Field("volume", &AudioClipConfig::volume)
        .Field("type", &AudioClipConfig::type);
}

void PointSoundManager::Describe(Description<PointSoundManager>& type) {
    type.Field("pointSound", &PointSoundManager::pointSound)
        .Field("SamplePointSound3D", &PointSoundManager::SamplePointSound3D)
        .Field("Volume", &PointSoundManager::Volume)
        .Field("AudioClips", &PointSoundManager::AudioClips);
}

// Unlike the Instance of the base, this does not throw, so callers must expect an empty reference.
Ref<PointSoundManager> PointSoundManager::Instance() {
    if (!instance) Log::Error("PointSoundManager is no initialized");
    return instance;
}

void PointSoundManager::OnCreate() {
    RegisterIfFirst();
    // The event tells only of later changes, so the present value is read first. A setting of 0.5
    // with a Volume of 0.8 gives 0.4.
    currentVolume = SoundManager::Instance()->GetSoundValue() * Volume;
    SoundManager::Instance()->GameSoundChanged.Add(this, [this](float value) { currentVolume = value * Volume; });
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, TypeOfSound type) {
    std::vector<const AudioClipConfig*> candidates;
    for (const AudioClipConfig& config : AudioClips) {
        if (config.type == type) candidates.push_back(&config);
    }
    if (candidates.empty()) {
        // A sound of no kind is silence.
        if (type != TypeOfSound::None) engine::ContentGap::Report(Host().Path(), "sound", engine::EnumName(type));
        return;
    }
    Play(*Random().Pick(candidates), position);
}

// The first row of that name wins. An unknown name and a row without a clip are reported alike.
void PointSoundManager::PlaySoundAtPoint(Vec3 position, std::string_view soundName) {
    const auto config = std::ranges::find(AudioClips, soundName, &AudioClipConfig::name);
    if (config == AudioClips.end() || !config->clip)
        return engine::ContentGap::Report(Host().Path(), "sound", soundName);
    Play(*config, position);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, Ref<SoundClip> clip, float soundVolume) {
    // A soundVolume of 0.5 at a currentVolume of 0.4 plays at 0.2.
    PlaySound(clip, position, currentVolume * soundVolume);
}

void PointSoundManager::PlayCustomClipAtPoint(Vec3 position, Ref<SoundClip> clip, Ref<Object> specificPointSound) {
    PlaySound(clip, position, currentVolume, specificPointSound);
}

void PointSoundManager::Play3DSoundOnPoint(Vec3 position, Ref<SoundClip> clip) {
    // While SamplePointSound3D is unset, PlaySound falls back to pointSound.
    PlaySound(clip, position, currentVolume, SamplePointSound3D);
}

void PointSoundManager::Play(const AudioClipConfig& config, Vec3 position) {
    PlaySound(config.clip, position, currentVolume * config.volume, config.specificPointSound);
}

void PointSoundManager::PlaySound(Ref<SoundClip> clip, Vec3 position, float volume, Ref<Object> specificPointSound) {
    // Must come before the pool is asked, as the clip's length decides when the source goes back.
    if (!clip) return;
    const Ref<PoolManager> pool = PoolManager::Instance();
    Object& speaker = pool->GetFromPool(specificPointSound ? specificPointSound : pointSound, position);
    auto& source = speaker.Get<engine::SoundSource>();
    source.SetClip(clip);
    source.Volume = volume;
    source.Play();
    pool->ReturnToPoolWithDelay(speaker, clip->Length());
}

}  // namespace game
