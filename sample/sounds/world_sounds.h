#pragma once

#include "engine/audio/sound_source.h"
#include "sample/prelude.h"
#include "sample/sounds/sounds.h"

namespace sample {

/// Gives an object a source that is heard from its place, follows the sound volume and is muted by a pause.
SoundSource& AddWorldSource(Object& object, float loudness = 1);

/// With a clip for every kind.
void AddPointSounds(Object& parent);
/// A zone of `size` at `parent`'s place and turn that plays while someone is inside it, heard `reach` metres off.
Object& AddAmbientBox(Object& parent, Sound sound, Vec3 size, float reach, float loudness);
/// The hum of the city, birds in the park and waves at the quay.
void AddAmbience(Object& parent);

}  // namespace sample
