#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "game/core/bases/scene_instance.h"

namespace game {

enum class TypeOfSound {
    None = -1,
    Explosion,
    hit,
    CarHit,
    CarHitHuman,
    CarHitCar,
    Klaxon,
    StrongCarHit,
    KickHumen,
    KickCar,
    KickObj,
    NormalLanding,
    HardLanding,
    RopeShoot,
    Mech,
    TransformationMain,
    GetAchievment,
    GetCollectionItem,
    Fail,
};

/// Plays one-shot sounds in the world on pooled sources, at the game-sound volume.
class PointSoundManager : public Component, public SceneInstance<PointSoundManager> {
public:
    /// One clip of the table. Several may share a kind.
    struct AudioClipConfig {
        std::string name;
        Ref<Object> specificPointSound;  ///< a source template in place of the default one
        Ref<engine::SoundClip> clip;
        float volume = 1;
        TypeOfSound type = TypeOfSound::None;

        static void Describe(Description<AudioClipConfig>& type);
    };

    Ref<Object> pointSound;  ///< the default source template
    Ref<Object> SamplePointSound3D;
    float Volume = 1;
    std::vector<AudioClipConfig> AudioClips;
    float currentVolume = 1;  ///< the game-sound volume times Volume

    /// Logs an error when none is registered.
    static Ref<PointSoundManager> Instance();

    /// A random clip of that kind.
    void PlaySoundAtPoint(Vec3 position, TypeOfSound type);
    void PlaySoundAtPoint(Vec3 position, std::string_view soundName);
    void PlaySoundAtPoint(Vec3 position, Ref<engine::SoundClip> clip, float soundVolume);
    void PlayCustomClipAtPoint(Vec3 position, Ref<engine::SoundClip> clip, Ref<Object> specificPointSound = {});
    void Play3DSoundOnPoint(Vec3 position, Ref<engine::SoundClip> clip);
    /// At exactly that volume, which later changes of the settings leave alone. Without a clip nothing plays.
    void PlaySound(Ref<engine::SoundClip> clip, Vec3 position, float volume, Ref<Object> specificPointSound = {});

    static void Describe(Description<PointSoundManager>& type);

private:
    void OnCreate() override;

    void Play(const AudioClipConfig& config, Vec3 position);
};

}  // namespace game
