#pragma once

#include "sample/sounds/signal.h"

namespace sample {

/// Plays one note, numbered as for Hertz(), for about that many seconds.
using Instrument = Signal (*)(int note, float seconds);

Signal Bell(int note, float seconds);
Signal Marimba(int note, float seconds);
Signal ElectricPiano(int note, float seconds);
Signal Pluck(int note, float seconds);
Signal Flute(int note, float seconds);
Signal Strings(int note, float seconds);
Signal RoundBass(int note, float seconds);
Signal SynthBass(int note, float seconds);

Signal KickDrum();
Signal SnareDrum();
Signal HiHat();

}  // namespace sample
