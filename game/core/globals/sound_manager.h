#pragma once

#include "game/prelude.h"

namespace engine {
class SoundClip;
}

namespace game {

/// The volumes and mutes of sounds and music. Its listeners hear the effective volume, which is 0 while muted.
class SoundManager : public engine::Tracked {
public:
    /// A GameSound has the volume of a Sound, and falls silent while the game is paused.
    enum class SoundType { Sound, Music, GameSound };
    using ValueChanged = engine::Callback<float>;

    engine::Event<float> SoundChanged;
    engine::Event<float> GameSoundChanged;
    engine::Event<float> MusicChanged;

    SoundManager();

    /// Made on first use, and kept for the run.
    static Ref<SoundManager> Instance();

    /// Plays once at the stored volume of the type, muted or not.
    static void PlaySoundAtPosition(Ref<engine::SoundClip> clip, Vec3 position, SoundType type);

    float GetSoundValue() const { return soundValue_; }
    float GetMusicValue() const { return musicValue_; }
    float GetValueByType(SoundType type) const { return type == SoundType::Music ? musicValue_ : soundValue_; }
    void SetSoundValue(float volume);
    void SetMusicValue(float volume);
    void SetValueByType(float volume, SoundType type);
    void AddValueChangeByType(SoundType type, ValueChanged listener);

    bool SoundMuted() const { return soundMuted_; }
    bool GameSoundMuted() const { return gameSoundMuted_; }
    bool MusicMuted() const { return musicMuted_; }
    void SetSoundMuted(bool muted);
    void SetGameSoundMuted(bool muted);
    void SetMusicMuted(bool muted);

private:
    float soundValue_;  ///< 0..1
    float musicValue_;  ///< 0..1
    bool soundMuted_ = false;
    bool gameSoundMuted_ = false;
    bool musicMuted_ = false;
};

}  // namespace game
