#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_source.h"
#include "game/core/bases/scene_instance.h"

namespace game {

/// Plays the super-powers' sounds by name, one at a time.
class VornSoundManager : public Component, public SceneInstance<VornSoundManager> {
public:
    struct Audio {
        std::string name;
        Ref<engine::SoundClip> clip;

        static void Describe(Description<Audio>& type);
    };

    std::vector<Audio> clips;
    Ref<engine::SoundSource> audio;

    /// An unknown name only stops what was playing.
    void PlayClip(std::string_view clipName);

    static void Describe(Description<VornSoundManager>& type);

private:
    void OnCreate() override { RegisterIfFirst(); }
};

}  // namespace game
