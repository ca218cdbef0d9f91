#pragma once

#include <optional>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays clips, everywhere alike or from its object's place. It runs on the real clock, with or without a sound
/// device, and falls silent when it is disabled.
class SoundSource : public Component {
public:
    float Volume = 1;  ///< 0..1
    float Pitch = 1;   ///< playback speed
    bool Loop = false;
    bool PlayOnEnable = false;
    /// Whether it is heard from its place: fully within NearDistance of the camera, and not at all past FarDistance.
    bool Spatial = false;
    float NearDistance = 6;  ///< metres
    float FarDistance = 90;  ///< metres

    Ref<SoundClip> Clip() const { return clip_; }
    /// Stops the clip that was playing.
    void SetClip(Ref<SoundClip> clip);

    /// Starts the clip anew, or from a position set since it stopped. Without a clip nothing plays.
    void Play();
    /// Plays another clip once, over whatever is playing.
    void PlayOnce(Ref<SoundClip> clip, float volume = 1);
    /// Stops the clip and everything played once.
    void Stop();
    bool IsPlaying() const { return main_ || !oneShots_.empty(); }

    /// Seconds into the clip.
    float Position() const;
    void SetPosition(float seconds);

    /// Moves playback on, and lists what is to be heard. The engine calls it once a frame.
    void Advance(float realSeconds, const Ear& ear, std::vector<Voice>& voices);

    static void Describe(Description<SoundSource>& type);

private:
    struct Playback {
        Voice voice;
        float volume = 1;
        bool isNew = true;
    };

    void OnEnable() override;
    void OnDisable() override;

    Playback Begin(const SoundClip& clip);
    bool Progress(Playback& playback, float realSeconds) const;
    float GainAt(float distance) const;

    Ref<SoundClip> clip_;
    float startPosition_ = 0;
    std::optional<Playback> main_;
    std::vector<Playback> oneShots_;
};

}  // namespace engine
