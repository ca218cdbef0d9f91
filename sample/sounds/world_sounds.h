#pragma once

#include "engine/audio/sound_source.h"
#include "sample/prelude.h"
#include "sample/sounds/sounds.h"

namespace sample {

/// Gives an object a source that is heard from its place, follows the sound volume and is muted by a pause.
SoundSource& AddWorldSource(Object& object, float loudness = 1);

/// Adds the point sounds, with a clip for every kind, and the city's ambient zones.
void AddWorldSounds(Object& parent);

}  // namespace sample
