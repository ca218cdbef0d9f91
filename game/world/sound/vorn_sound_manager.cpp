/*
 * Looks a clip up by exact name and plays it through the one source, so a new request replaces the
 * clip before it.
 */
#include "game/world/sound/vorn_sound_manager.h"

#include "engine/base/content_gap.h"
#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(VornSoundManager);

void VornSoundManager::Audio::Describe(Description<Audio>& type) {
    type.Field("name", &Audio::name).Field("clip", &Audio::clip);
}

void VornSoundManager::Describe(Description<VornSoundManager>& type) {
    type.Field("clips", &VornSoundManager::clips).Field("audio", &VornSoundManager::audio);
}

void VornSoundManager::PlayClip(std::string_view clipName) {
    const auto found = std::ranges::find(clips, clipName, &Audio::name);
    if (found == clips.end()) engine::ContentGap::Report(Host().Path(), "sound", clipName);
    // Set even on a miss: keeping the old clip would make Play repeat it.
    audio->SetClip(found == clips.end() ? nullptr : found->clip);
    audio->Play();
}

}  // namespace game
