/*
 * Builds vehicle sounds from tones, noise, thuds, bursts and clangs, and hands them out as one
 * constant table. A row pairs a sound with a function that takes a take number and returns the
 * finished Signal; the horn and the crashes vary with that number, and the other rows ignore it.
 * The loops are made longer than they are to last and end with a call to Loop, so their steady
 * parts should fit whole cycles into the looped length.
 */
#include <array>

#include "sample/sounds/recipes.h"

namespace sample {
namespace {

/// A loop of one second. The firing rate is an even number, so that the loop holds whole cycles of every part.
Signal Engine(float firingHertz, float brightness) {
    constexpr float kLength = 1.25f;
    // At 76 hertz the parts run at 76, 114 and 38 cycles a second. An odd rate such as 75 would
    // give 112.5 and 37.5, which do not close after one second.
    return Signal::Tone(Shape::Saw, kLength, firingHertz)
        .Add(Signal::Tone(Shape::Triangle, kLength, firingHertz * 1.5f), 0.45f)
        .Add(Signal::Noise(kLength, 1).BandPass(firingHertz * 6, 1).Pulse(1, firingHertz), 2)
        .Pulse(0.35f, firingHertz / 2)
        .Saturate(1.6f)
        .LowPass(brightness)
        .Loop(1);
}

Signal Rotor(int) {
    return Signal::Noise(1.25f, 2)
        .LowPass(520)
        .Peak(1)
        .Add(Signal::Tone(Shape::Saw, 1.25f, 56).LowPass(300), 0.5f)
        .Pulse(0.9f, 14)
        .Pulse(0.6f, 14)
        .Loop(1);
}

Signal Jet(int) {
    return Signal::Noise(2.3f, 3).LowPass(850).Peak(1).Add(Signal::Tone(Shape::Sine, 2.3f, 1450), 0.03f).Loop(2);
}

Signal Skid(int) {
    return Signal::Noise(1.25f, 4)
        .BandPass(1050, 14)
        .Peak(1)
        .Add(Signal::Warble(Shape::Triangle, 1.25f, 840, 0.025f, 19), 0.3f)
        .Loop(1);
}

Signal Horn(int take) {
    const auto honk = [take](float seconds) {
        const int note = 64 + take * 2;
        return Signal::Tone(Shape::Saw, seconds, Hertz(note))
            .Add(Signal::Tone(Shape::Saw, seconds, Hertz(note + 4)))
            .LowPass(1500)
            .FadeIn(0.012f)
            .FadeOut(0.04f);
    };
    // Take 0 is one long honk. Take 2 is a honk of 0.13 seconds and another of 0.28 that starts at
    // 0.19, with a gap of 0.06 between them.
    return take == 0 ? honk(0.45f) : honk(0.13f).Add(honk(0.14f * take), 1, 0.19f);
}

Signal Crash(float seconds, int take) {
    return Thud(105, seconds * 0.6f)
        .Add(Burst(650 + 120 * take, seconds, take), 0.8f)
        .Add(Clang(185 + 25 * take, seconds), 0.4f, 0.015f)
        .Saturate(1.8f);
}

Signal CrashWithGlass(int take) {
    Signal sound = Crash(0.7f, take);
    for (int shard = 0; shard < 7; ++shard) {
        // Five and seven share no factor, so the seven shards get seven different pitches in a
        // scattered order: take 0 runs 1700, 2500, 2180, 1860 and so on. They start between 0.08
        // and 0.41 seconds.
        sound.Add(Clang(1700 + 160 * ((shard * 5 + take) % 7), 0.12f), 0.12f, 0.08f + 0.055f * shard);
    }
    return sound;
}

constexpr auto kRecipes = std::to_array<Recipe>({
    {Sound::EngineLoop, 0.3f, [](int) { return Engine(76, 620); }},
    {Sound::SportsEngineLoop, 0.3f, [](int) { return Engine(100, 950); }},
    {Sound::HeavyEngineLoop, 0.35f, [](int) { return Engine(52, 430); }},
    {Sound::RotorLoop, 0.45f, Rotor},
    {Sound::JetLoop, 0.4f, Jet},
    {Sound::SkidLoop, 0.22f, Skid},
    {Sound::SirenLoop, 0.25f,
     [](int) { return Signal::Warble(Shape::Triangle, 2.7f, 840, 0.24f, 0.4f).LowPass(2200).Loop(2.5f); }},
    {Sound::GearShift, 0.18f, [](int) { return Thud(140, 0.09f).Add(Burst(900, 0.04f, 1), 0.3f, 0.04f); }},
    {Sound::Door, 0.4f, [](int) { return Thud(110, 0.18f).Add(Burst(1300, 0.04f, 2), 0.4f, 0.02f); }},
    {Sound::Horn, 0.35f, Horn, 3},
    {Sound::Crash, 0.55f, [](int take) { return Crash(0.35f, take); }, 3},
    {Sound::HeavyCrash, 0.75f, CrashWithGlass, 2},
});

}  // namespace

std::span<const Recipe> VehicleRecipes() {
    return kRecipes;
}

}  // namespace sample
