#pragma once

#include "sample/prelude.h"

namespace game {
class MusicList;
}

namespace sample {

/// Adds the car radio: its stations, and its dial on the HUD.
void AddRadio(Object& parent);

/// The stations, with their music.
MusicList& RadioStations();

}  // namespace sample
