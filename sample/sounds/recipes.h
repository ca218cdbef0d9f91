#pragma once

#include <span>

#include "sample/sounds/signal.h"
#include "sample/sounds/sounds.h"

namespace sample {

/// How one sound is synthesised.
struct Recipe {
    Sound Name;
    float Peak;  ///< the level it is brought to, 0..1, which balances it against the others
    Signal (*Make)(int take);
    int Takes = 1;
};

std::span<const Recipe> ActionRecipes();
std::span<const Recipe> VehicleRecipes();
std::span<const Recipe> InterfaceRecipes();
std::span<const Recipe> AmbienceRecipes();
std::span<const Recipe> MusicRecipes();

/// The dull knock of something heavy.
Signal Thud(float hertz, float seconds);
/// A short burst of noise around a frequency.
Signal Burst(float hertz, float seconds, int seed);
/// Struck metal.
Signal Clang(float hertz, float seconds);

}  // namespace sample
