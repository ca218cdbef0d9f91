/*
 * Builds three background loops out of filtered noise. Each starts as a 13-second bed, gets
 * passing events mixed over it, and is cut to 12 seconds by Loop(), which fades the spare second
 * into the start. Events that ran past 13 seconds would lengthen that fade. Nothing is synthesised
 * until a recipe's Make is called.
 */
#include <array>

#include "sample/sounds/recipes.h"

namespace sample {
namespace {

constexpr float kLoopSeconds = 12;
constexpr float kLengthWithOverlap = 13;

Signal Rumble(float cutoff, int seed) {
    return Signal::Noise(kLengthWithOverlap, seed).LowPass(cutoff).HighPass(40).Peak(1);
}

Signal City(int) {
    // Two whole 6-second pulses fit in the loop, so the spare second matches the start in
    // loudness.
    Signal sound = Rumble(220, 1).Pulse(0.25f, 1 / 6.0f);
    for (int car = 0; car < 3; ++car) {
        sound.Add(Signal::Noise(4.5f, car).BandPass({620, 330}, 1).Swell().Peak(0.45f), 1, 3.7f * car);
    }
    return sound.Loop(kLoopSeconds);
}

Signal BirdCall(Glide pitch, int chirps) {
    Signal call;
    for (int chirp = 0; chirp < chirps; ++chirp) {
        call.Add(Signal::Warble(Shape::Sine, 0.09f, pitch, 0.04f, 45).Swell(), 1, 0.13f * chirp);
    }
    return call.Reverb(0.4f, 0.3f);
}

Signal Park(int) {
    Signal sound = Rumble(900, 2).Pulse(0.5f, 1 / 4.0f).Gain(0.35f);
    for (const float start : {1.2f, 5.4f, 9.1f}) sound.Add(BirdCall({2500, 3400}, 3), 0.6f, start);
    for (const float start : {3.1f, 7.8f, 10.6f}) sound.Add(BirdCall({3700, 2800}, 2), 0.35f, start);
    return sound.Loop(kLoopSeconds);
}

Signal Sea(int) {
    Signal sound = Rumble(300, 3).Gain(0.4f);
    for (int wave = 0; wave < 3; ++wave) {
        // The last wave lasts from 7.8 to 12.8 seconds, so its end sounds over the loop's start.
        sound.Add(Signal::Noise(5, wave).LowPass({450, 2600}).Swell().Peak(1), 1 - 0.2f * wave, 3.9f * wave);
    }
    return sound.Loop(kLoopSeconds);
}

constexpr auto kRecipes = std::to_array<Recipe>({
    {Sound::CityAmbience, 0.25f, City},
    {Sound::ParkAmbience, 0.2f, Park},
    {Sound::SeaAmbience, 0.35f, Sea},
});

}  // namespace

std::span<const Recipe> AmbienceRecipes() {
    return kRecipes;
}

}  // namespace sample
