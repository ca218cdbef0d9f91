#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/waveform.h"

namespace sample {

enum class Shape { Sine, Triangle, Saw, Square };

/// A frequency in hertz that is steady, or glides evenly in pitch over the length of a signal.
struct Glide {
    Glide(float hertz) : From(hertz), To(hertz) {}
    Glide(float from, float to) : From(from), To(to) {}

    float From;
    float To;
};

/// The frequency of a note numbered as on a keyboard: 60 is middle C, and one step is a semitone.
float Hertz(int note);

/// A mono sound in the making. Every operation changes it in place and returns it, so that recipes read as chains.
class Signal {
public:
    static constexpr int kRate = 24000;

    /// Silence.
    explicit Signal(float seconds = 0);
    static Signal Tone(Shape shape, float seconds, Glide pitch);
    /// A tone whose pitch swings by a fraction of itself, so many times a second.
    static Signal Warble(Shape shape, float seconds, Glide pitch, float swing, float timesPerSecond);
    static Signal Noise(float seconds, std::uint32_t seed);

    Signal& Gain(float factor);
    Signal& FadeIn(float seconds);
    Signal& FadeOut(float seconds);
    /// Dies away to about a third in every such time.
    Signal& Decay(float seconds);
    /// Rises from silence and falls back to it over the whole length.
    Signal& Swell();
    /// Dips by a fraction of the loudness, so many times a second.
    Signal& Pulse(float depth, float timesPerSecond);

    Signal& LowPass(Glide cutoff);
    Signal& HighPass(Glide cutoff);
    Signal& BandPass(Glide centre, float sharpness);
    /// Rounds the peaks off, which thickens the sound.
    Signal& Saturate(float drive);
    /// Adds a room's echo that rings on for the given time.
    Signal& Reverb(float seconds, float level);

    /// Mixes another signal in, growing to hold it.
    Signal& Add(const Signal& other, float gain = 1, float startSeconds = 0);
    /// Shortens to a seamless loop of that length by fading the rest into the start.
    Signal& Loop(float seconds);
    /// Scales so that the highest sample is at that level.
    Signal& Peak(float level);

    float Seconds() const { return static_cast<float>(samples_.size()) / kRate; }
    engine::Waveform ToWaveform() const;

private:
    enum class Band { Low, Middle, High };
    Signal& Filter(Band band, Glide frequency, float sharpness);

    std::vector<float> samples_;
};

}  // namespace sample
