/*
 * Holds the recipes for short interface sounds, each either a single gliding Blip() or a Jingle()
 * that plays a list of notes on one instrument. The table stores function pointers, so a sound is
 * synthesised only when its Make is called. The take number is ignored, as every row here leaves
 * Takes at 1.
 */
#include <array>
#include <initializer_list>

#include "sample/sounds/instruments.h"
#include "sample/sounds/recipes.h"

namespace sample {
namespace {

/// Plays the notes one after another, each ringing on under the next.
Signal Jingle(Instrument instrument, std::initializer_list<int> notes, float gap, float ring) {
    // Starts empty and grows with each Add(). In Coins the third note starts at 0.11 seconds, ends
    // at 0.46 and echoes until 0.86.
    Signal sound;
    float start = 0;
    for (const int note : notes) {
        sound.Add(instrument(note, ring), 1, start);
        start += gap;
    }
    return sound.Reverb(0.4f, 0.25f);
}

Signal Blip(Glide pitch) {
    // The length is over four decay times, so little is left to cut off at the end.
    return Signal::Tone(Shape::Sine, 0.07f, pitch).Decay(0.016f);
}

constexpr auto kRecipes = std::to_array<Recipe>({
    {Sound::Click, 0.3f,
     [](int) {
         return Blip({760, 1050});
     }},
    {Sound::Back, 0.3f,
     [](int) {
         return Blip({640, 430});
     }},
    {Sound::Notice, 0.3f,
     [](int) {
         return Jingle(Marimba, {76, 81}, 0.1f, 0.2f);
     }},
    {Sound::Coins, 0.3f,
     [](int) {
         return Jingle(Bell, {88, 91, 96}, 0.055f, 0.35f);
     }},
    {Sound::PickUp, 0.35f,
     [](int) {
         return Jingle(Marimba, {72, 79}, 0.06f, 0.1f);
     }},
    {Sound::Heal, 0.35f,
     [](int) {
         return Jingle(Flute, {67, 72, 76}, 0.08f, 0.25f);
     }},
    {Sound::Collect, 0.4f,
     [](int) {
         return Jingle(Bell, {74, 79, 83, 86}, 0.07f, 0.6f);
     }},
    {Sound::Achievement, 0.45f,
     [](int) {
         return Jingle(Bell, {72, 76, 79, 84, 79, 88}, 0.11f, 0.9f);
     }},
    {Sound::LevelUp, 0.45f,
     [](int) {
         return Jingle(Pluck, {60, 64, 67, 72, 76, 79, 84}, 0.07f, 0.5f);
     }},
    {Sound::Fail, 0.4f,
     [](int) {
         return Jingle(ElectricPiano, {64, 60, 57, 53}, 0.2f, 0.5f);
     }},
});

}  // namespace

std::span<const Recipe> InterfaceRecipes() {
    return kRecipes;
}

}  // namespace sample
