#pragma once

#include "sample/prelude.h"

namespace sample {

/// The emitters that every hit and explosion shares.
void AddHitEffects(Object& parent);

/// Streaks round the edge of the screen while the hero flies fast or hangs on the rope.
void AddSpeedLines(Object& host);

}  // namespace sample
