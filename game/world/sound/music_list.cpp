/*
 * Registers the list type and describes a station's name, logo and clips; its playback state is
 * left out.
 */
#include "game/world/sound/music_list.h"

#include "engine/reflect/description.h"
#include "engine/ui/sprite.h"

namespace game {

ENGINE_TYPE(MusicList);

void RadioStation::Describe(Description<RadioStation>& type) {
    type.Field("Name", &RadioStation::Name)
        .Field("LogoSprite", &RadioStation::LogoSprite)
        .Field("AudioClips", &RadioStation::AudioClips);
}

}  // namespace game
