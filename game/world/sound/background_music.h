#pragma once

#include <vector>

#include "engine/audio/sound_source.h"
#include "game/core/bases/scene_instance.h"

namespace game {

/// Owns the one music source of the run: it plays the menu's clips and a timed quest's loop, and the radio borrows it.
class BackgroundMusic : public Component, public SceneInstance<BackgroundMusic> {
public:
    std::vector<Ref<engine::SoundClip>> Clips;  ///< for the menu
    Ref<engine::SoundClip> TimeQuestClip;
    float MusicVolumeFactor = 0.5f;  ///< of the player's music volume
    /// Keeps the menu silent until the device benchmark has run. Content that has no benchmark clears it.
    bool WaitsForBenchmark = true;

    Ref<engine::SoundSource> GetAudioSource() const { return thisAudio_; }

    /// Plays one of Clips, and not the last one again.
    void PlayOther();
    /// Takes the source from the radio until StopTimeQuestClip.
    void PlayTimeQuestClip();
    void StopTimeQuestClip();

    static void Describe(Description<BackgroundMusic>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    /// `music` is the player's music volume, 0 while muted.
    void SetVolume(float music);
    void OnSceneLoaded(engine::Scene& scene);
    void HasPlayClips();

    Ref<engine::SoundSource> thisAudio_;
    bool playClips = false;
};

}  // namespace game
