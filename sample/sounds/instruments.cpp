/*
 * Turns a note number and a length into a finished Signal. Struck() sums sine partials that die
 * away at their own rates, while the other pitched instruments shape an oscillator with filters
 * and fades. The drums take no note and are built from noise or gliding sines. Several instruments
 * last a little longer than asked, so that notes played in a row overlap.
 */
#include "sample/sounds/instruments.h"

#include <initializer_list>

namespace sample {
namespace {

constexpr float kHighestPartial = 9000;  ///< hertz

struct Partial {
    float ratio;
    float level;
    float decay;  ///< seconds
};

Signal Struck(int note, float seconds, std::initializer_list<Partial> partials) {
    Signal sound(seconds);
    for (const Partial& partial : partials) {
        const float hertz = Hertz(note) * partial.ratio;
        // Marimba's 9.8 partial is kept at note 81 (880 Hz gives 8624) and dropped at note 82 (932
        // Hz gives 9137). The sound keeps its length even if no partial is left.
        if (hertz > kHighestPartial) continue;
        sound.Add(Signal::Tone(Shape::Sine, seconds, hertz).Decay(partial.decay), partial.level);
    }
    return sound.FadeIn(0.003f);
}

/// Two saw waves a hair apart, which beat against each other as a section of players does.
Signal DetunedSaws(int note, float seconds) {
    // At 440 Hz the pair runs at 438.68 and 441.32 Hz, which beats 2.64 times a second.
    return Signal::Tone(Shape::Saw, seconds, Hertz(note) * 0.997f)
        .Add(Signal::Tone(Shape::Saw, seconds, Hertz(note) * 1.003f))
        .Gain(0.5f);
}

}  // namespace

Signal Bell(int note, float seconds) {
    return Struck(note, seconds, {{1, 0.7f, seconds / 3}, {2, 0.22f, seconds / 5}, {4.2f, 0.08f, seconds / 12}});
}

Signal Marimba(int note, float seconds) {
    return Struck(note, seconds + 0.25f, {{1, 0.9f, 0.2f}, {4, 0.25f, 0.04f}, {9.8f, 0.05f, 0.012f}});
}

Signal ElectricPiano(int note, float seconds) {
    return Struck(note, seconds + 0.1f, {{1, 0.7f, 1.1f}, {2, 0.22f, 0.5f}, {3, 0.08f, 0.25f}, {7, 0.04f, 0.04f}})
        .Pulse(0.2f, 4.5f);
}

Signal Pluck(int note, float seconds) {
    // The cutoff glides over the whole signal, so a longer note closes more slowly.
    return DetunedSaws(note, seconds + 0.1f).LowPass({3200, 500}).Decay(0.25f);
}

Signal Flute(int note, float seconds) {
    return Signal::Warble(Shape::Triangle, seconds, Hertz(note), 0.004f, 5.2f)
        .LowPass(2600)
        .FadeIn(0.03f)
        .FadeOut(seconds / 3);
}

Signal Strings(int note, float seconds) {
    return DetunedSaws(note, seconds + 0.2f).LowPass(1100).FadeIn(seconds / 4).FadeOut(seconds / 3);
}

Signal RoundBass(int note, float seconds) {
    return Struck(note, seconds, {{1, 0.8f, 0.7f}, {2, 0.35f, 0.3f}, {3, 0.15f, 0.12f}});
}

Signal SynthBass(int note, float seconds) {
    return Signal::Tone(Shape::Saw, seconds, Hertz(note)).LowPass({900, 220}).Decay(0.4f);
}

Signal KickDrum() {
    // The first Decay() shapes only the body, because the click is added after it with a shorter
    // decay of its own.
    return Signal::Tone(Shape::Sine, 0.22f, {75, 42})
        .Decay(0.08f)
        .Add(Signal::Tone(Shape::Sine, 0.03f, {260, 80}).Decay(0.015f), 0.5f);
}

Signal SnareDrum() {
    return Signal::Noise(0.18f, 1)
        .BandPass(2400, 0.7f)
        .Decay(0.05f)
        .Add(Signal::Tone(Shape::Sine, 0.1f, {220, 170}).Decay(0.03f), 0.5f);
}

Signal HiHat() {
    return Signal::Noise(0.06f, 2).HighPass(7000).Decay(0.015f);
}

}  // namespace sample
