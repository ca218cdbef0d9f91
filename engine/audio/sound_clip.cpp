/*
 * Ties sound clips to WAV files; bytes that fail to parse throw before SetWave, so the old wave
 * stays.
 */
#include "engine/audio/sound_clip.h"

#include "engine/reflect/description.h"

namespace engine {

ENGINE_TYPE(SoundClip);

void SoundClip::Describe(Description<SoundClip>& type) {
    type.FileFormat(".wav");
}

void SoundClip::Decode(std::string_view bytes) {
    SetWave(Waveform::FromWav(bytes));
}

std::string SoundClip::Encode() const {
    return wave_->ToWav();
}

}  // namespace engine
