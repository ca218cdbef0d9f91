/*
 * Feeds one sound source from two sides: in the menu scene a step check starts another clip
 * whenever the source falls silent, and a timed quest puts its own looping clip on it. The radio
 * plays through the same source, so the quest methods also switch the radio off and on. An
 * instance that fails to register gets no source, and so neither listens for scenes nor plays menu
 * clips.
 */
#include "game/world/sound/background_music.h"

#include "engine/content/scenes.h"
#include "engine/reflect/description.h"
#include "game/core/globals/sound_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/shell/constants.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/world/sound/radio_manager.h"

namespace game {

ENGINE_TYPE(BackgroundMusic);

void BackgroundMusic::Describe(Description<BackgroundMusic>& type) {
    type.Field("Clips", &BackgroundMusic::Clips)
        .Field("TimeQuestClip", &BackgroundMusic::TimeQuestClip)
        .Field("MusicVolumeFactor", &BackgroundMusic::MusicVolumeFactor)
        .Field("WaitsForBenchmark", &BackgroundMusic::WaitsForBenchmark);
}

void BackgroundMusic::OnCreate() {
    if (!RegisterForWholeRun()) return;
    // Covers the scene already loaded; later ones come through OnSceneLoaded.
    HasPlayClips();
    thisAudio_ = Host().Get<engine::SoundSource>();
    const Ref<SoundManager> settings = SoundManager::Instance();
    SetVolume(settings->MusicMuted() ? 0 : settings->GetMusicValue());
    settings->MusicChanged.Add(this, &BackgroundMusic::SetVolume);
}

void BackgroundMusic::SetVolume(float music) {
    thisAudio_->Volume = MusicVolumeFactor * music;
}

void BackgroundMusic::OnEnable() {
    if (thisAudio_) ListenWhileEnabled(engine::Scenes::Loaded(), &BackgroundMusic::OnSceneLoaded);
}

void BackgroundMusic::OnSceneLoaded(engine::Scene&) {
    HasPlayClips();
    thisAudio_->Stop();
}

void BackgroundMusic::HasPlayClips() {
    playClips = engine::Scene::Main().Name() == engine::EnumName(Constants::Scenes::Menu) &&
                (!WaitsForBenchmark ||
                 BaseProfile::ResolveValue(engine::EnumName(SystemSettingsList::PerformanceDetected), false));
}

void BackgroundMusic::OnStep() {
    if (playClips && !thisAudio_->IsPlaying()) PlayOther();
}

void BackgroundMusic::PlayOther() {
    if (Clips.empty()) return;
    int index = Random().Range(0, engine::Count(Clips));
    // Stepping on by one avoids a repeat and wraps at the end: with 4 clips, a repeated 3 becomes
    // 0. A single clip gives 0 again and does replay.
    if (engine::At(Clips, index) == thisAudio_->Clip()) index = (index + 1) % engine::Count(Clips);
    thisAudio_->SetClip(engine::At(Clips, index));
    thisAudio_->Play();
}

void BackgroundMusic::PlayTimeQuestClip() {
    // Must come before the clip is changed, because DisableRadio saves the station's place from
    // the source's position.
    RadioManager::Instance()->DisableRadio();
    RadioManager::Instance()->BlockRadio = true;
    thisAudio_->SetClip(TimeQuestClip);
    thisAudio_->Loop = true;
    thisAudio_->Play();
}

void BackgroundMusic::StopTimeQuestClip() {
    // EnableRadio does nothing while this is set, so it is cleared first.
    RadioManager::Instance()->BlockRadio = false;
    thisAudio_->Stop();
    // A source left looping would not fall silent, and neither menu nor radio would move on to a
    // next clip.
    thisAudio_->Loop = false;
    const auto interactions = PlayerInteractionsManager::Instance();
    if (interactions->inVehicle && interactions->LastDrivableVehicle->HasRadio()) {
        RadioManager::Instance()->EnableRadio();
    }
}

}  // namespace game
