#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "game/core/bases/base_list_scriptable.h"

namespace engine {
class Sprite;
}

namespace game {

/// A station's programme, and where it stood when the listener last left it.
struct RadioStation {
    std::string Name;
    Ref<engine::Sprite> LogoSprite;
    std::vector<Ref<engine::SoundClip>> AudioClips;

    int CurrentClipIndex = 0;
    bool StationEnabled = false;  ///< it has been tuned in before
    float LastTime = 0;           ///< game seconds
    float LastClipTime = 0;       ///< seconds into the clip

    Ref<engine::SoundClip> CurrentClip() const { return engine::At(AudioClips, CurrentClipIndex); }

    static void Describe(Description<RadioStation>& type);
};

/// The stations on the dial.
class MusicList : public BaseListScriptable<RadioStation> {};

}  // namespace game
