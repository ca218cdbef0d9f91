// Small components that tie sound sources to the player's volume settings.
#pragma once

#include <vector>

#include "engine/audio/sound_source.h"
#include "game/prelude.h"

namespace game {

/// What the two sound controllers share: which setting they follow, and by what factor.
class VolumeFollower : public Component {
public:
    float VolumeEffect = 1;
    /// Follows the game-sound volume, which is muted while paused. It is read when the controller subscribes.
    bool IsInGameSound = false;
    /// Also multiplies by the music volume.
    bool IsMusicPlayer = false;

    virtual void SoundChanged(float value) = 0;

    static void Describe(Description<VolumeFollower>& type);

protected:
    /// Applies the present volume, and gives the event that tells every later one.
    engine::Event<float>& FollowVolume();
    float VolumeFor(float value) const;
};

/// Keeps the sound source on its object at the player's volume.
class BaseSoundController : public VolumeFollower {
public:
    void SoundChanged(float value) override;

private:
    void OnCreate() override;

    Ref<engine::SoundSource> source_;
};

/// Keeps a list of sound sources at the player's volume while it is enabled.
class BaseDinamicSoundController : public VolumeFollower {
public:
    std::vector<Ref<engine::SoundSource>> sources;

    void SoundChanged(float value) override;

    static void Describe(Description<BaseDinamicSoundController>& type);

private:
    void OnEnable() override { ListenWhileEnabled(FollowVolume(), &BaseDinamicSoundController::SoundChanged); }
};

/// Announces the stored volumes when it starts, and lets sliders change them.
class LocalSoundManager : public Component {
public:
    void SetSoundVolume(float value);
    void SetMusicVolume(float value);

    static void Describe(Description<LocalSoundManager>& type);

private:
    void OnStart() override;
};

}  // namespace game
