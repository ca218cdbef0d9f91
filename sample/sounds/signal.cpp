/*
 * Synthesises and shapes mono sound, held as float samples at 24000 a second. Tone(), Warble() and
 * Noise() create a signal, and the chained operations rewrite samples_ in place, so their order
 * matters: a Gain() after Peak() changes the level that Peak() set. Of the chained operations only
 * Reverb(), Add() and Loop() can change the length. Samples may pass beyond -1..1 on the way, and
 * ToWaveform() clamps them at the end.
 */
#include "sample/sounds/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/scalar.h"
#include "engine/scene/random.h"

namespace sample {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFlatSharpness = 0.707f;
constexpr float kClickGuard = 0.004f;  ///< seconds of fade that keep a cut from being heard

std::size_t Count(float seconds) {
    // Rounds to the nearest sample, so 0.0297 seconds (712.8) becomes 713. The time must not be
    // negative, as the result is unsigned.
    return static_cast<std::size_t>(std::lround(seconds * Signal::kRate));
}

/// What a gliding frequency is multiplied by from one step to the next.
double GlideFactor(Glide glide, std::size_t steps) {
    // Taking the root of the ratio makes equal steps in pitch: halfway from 75 to 42 Hz is about
    // 56 Hz, not 58.5. Both ends must be above zero.
    return std::pow(static_cast<double>(glide.To) / glide.From, 1.0 / static_cast<double>(steps));
}

/// Smooths the jump of a saw or square wave over one sample, which keeps high notes free of false tones.
float EdgeCorrection(float phase, float step) {
    // Draws both sides of the jump towards zero. With a step of 0.1, the saw goes from -0.9 to
    // -0.65 at phase 0.05, and from 0.9 to 0.65 at phase 0.95.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - EdgeCorrection(phase, step);
}

float Oscillate(Shape shape, float phase, float step) {
    switch (shape) {
        case Shape::Sine: return std::sin(2 * kPi * phase);
        // The quarter-cycle shift makes it start at zero and rise as the sine does, to 1 at phase
        // 0.25 and -1 at 0.75.
        case Shape::Triangle: return 1 - 4 * std::abs(std::fmod(phase + 0.25f, 1.0f) - 0.5f);
        case Shape::Saw: return Saw(phase, step);
        // Two saws half a cycle apart leave -1 in the first half and 1 in the second, with both
        // jumps smoothed.
        case Shape::Square: return Saw(phase, step) - Saw(std::fmod(phase + 0.5f, 1.0f), step);
    }
    return 0;
}

}  // namespace

float Hertz(int note) {
    constexpr int kConcertA = 69;
    return 440 * std::exp2(static_cast<float>(note - kConcertA) / 12);
}

Signal::Signal(float seconds) : samples_(Count(seconds)) {}

Signal Signal::Tone(Shape shape, float seconds, Glide pitch) {
    return Warble(shape, seconds, pitch, 0, 0);
}

Signal Signal::Warble(Shape shape, float seconds, Glide pitch, float swing, float timesPerSecond) {
    Signal signal(seconds);
    const double factor = GlideFactor(pitch, signal.samples_.size());
    double hertz = pitch.From;
    double phase = 0;
    double swingAngle = 0;
    for (float& sample : signal.samples_) {
        const double step = hertz * (swing == 0 ? 1 : 1 + swing * std::sin(swingAngle)) / kRate;
        sample = Oscillate(shape, static_cast<float>(phase), static_cast<float>(step));
        phase += step;
        // One subtraction is enough while the frequency stays below kRate, which keeps the step
        // below 1.
        if (phase >= 1) phase -= 1;
        hertz *= factor;
        swingAngle += 2 * kPi * timesPerSecond / kRate;
    }
    return signal;
}

Signal Signal::Noise(float seconds, std::uint32_t seed) {
    Signal signal(seconds);
    engine::RandomStream random(seed);
    for (float& sample : signal.samples_) sample = random.Range(-1.0f, 1.0f);
    return signal;
}

Signal& Signal::Gain(float factor) {
    for (float& sample : samples_) sample *= factor;
    return *this;
}

Signal& Signal::FadeIn(float seconds) {
    // A signal shorter than the fade is faded over its whole length. A count of zero skips the
    // loop and with it the division.
    const std::size_t count = std::min(Count(seconds), samples_.size());
    for (std::size_t i = 0; i < count; ++i) samples_[i] *= static_cast<float>(i) / count;
    return *this;
}

Signal& Signal::FadeOut(float seconds) {
    const std::size_t count = std::min(Count(seconds), samples_.size());
    for (std::size_t i = 0; i < count; ++i) samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / count;
    return *this;
}

Signal& Signal::Decay(float seconds) {
    // The level falls to 1/e, about 0.37, after the given time.
    const double factor = std::exp(-1.0 / (seconds * kRate));
    double level = 1;
    for (float& sample : samples_) sample *= static_cast<float>(level *= factor);
    // Silences both ends even if the decay is cut short. For 0.03 seconds an eighth is 0.00375, so
    // the guard of 0.004 is used instead.
    return FadeIn(kClickGuard / 4).FadeOut(std::max(kClickGuard, Seconds() / 8));
}

Signal& Signal::Swell() {
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const float rise = std::sin(kPi * i / samples_.size());
        samples_[i] *= rise * rise;
    }
    return *this;
}

Signal& Signal::Pulse(float depth, float timesPerSecond) {
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // Starts at full loudness and is lowest, at 1 - depth, half a period in.
        samples_[i] *= 1 - depth * (0.5f - 0.5f * std::cos(2 * kPi * timesPerSecond * i / kRate));
    }
    return *this;
}

Signal& Signal::LowPass(Glide cutoff) {
    return Filter(Band::Low, cutoff, kFlatSharpness);
}

Signal& Signal::HighPass(Glide cutoff) {
    return Filter(Band::High, cutoff, kFlatSharpness);
}

Signal& Signal::BandPass(Glide centre, float sharpness) {
    return Filter(Band::Middle, centre, sharpness);
}

// A state-variable filter with trapezoidal integrators, which stays stable while its frequency glides.
Signal& Signal::Filter(Band band, Glide frequency, float sharpness) {
    constexpr std::size_t kRetuneEvery = 16;
    // The factor is applied once per retune, not per sample. Adding 1 keeps the step count above
    // zero for signals under 16 samples.
    const double factor = GlideFactor(frequency, samples_.size() / kRetuneEvery + 1);
    const float damping = 1 / sharpness;
    double hertz = frequency.From;
    float gain = 0, first = 0, second = 0;
    std::size_t index = 0;
    for (float& sample : samples_) {
        // The frequency has to stay below 12000, half the sample rate, where the tangent grows
        // without bound.
        if (index++ % kRetuneEvery == 0) gain = engine::Tan(kPi * static_cast<float>(hertz *= factor) / kRate);
        const float high = (sample - (damping + gain) * first - second) / (1 + gain * (damping + gain));
        const float middle = gain * high + first;
        const float low = gain * middle + second;
        first = middle + gain * high;
        second = low + gain * middle;
        // Scaling by the damping keeps the centre frequency at its own level whatever the
        // sharpness.
        sample = band == Band::Low ? low : band == Band::High ? high : middle * damping;
    }
    return *this;
}

Signal& Signal::Saturate(float drive) {
    // Levelling first makes a given drive act alike on quiet and loud input.
    Peak(1);
    for (float& sample : samples_) sample = engine::Tanh(sample * drive);
    return *this;
}

Signal& Signal::Reverb(float seconds, float level) {
    constexpr float kWallDelays[] = {0.0297f, 0.0371f, 0.0411f, 0.0537f};
    constexpr float kWallHardness = 0.45f;
    samples_.resize(samples_.size() + Count(seconds));
    // Every wall reads this copy, so that none of them echoes what another has already added.
    const std::vector<float> dry = samples_;
    for (const float delay : kWallDelays) {
        // Sets the loss per round trip so that the echo is down to a thousandth after the given
        // time: about 0.6 for a delay of 0.0297 and 0.4 seconds.
        const float feedback = std::pow(0.001f, delay / seconds);
        std::vector<float> line(Count(delay));
        float echo = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // The line is a ring, so a slot read before it is overwritten holds what went in one
            // delay ago.
            float& slot = line[i % line.size()];
            echo += (slot - echo) * kWallHardness;
            slot = dry[i] + echo * feedback;
            samples_[i] += echo * level / std::size(kWallDelays);
        }
    }
    return FadeOut(seconds / 4);
}

Signal& Signal::Add(const Signal& other, float gain, float startSeconds) {
    const std::size_t start = Count(startSeconds);
    samples_.resize(std::max(samples_.size(), start + other.samples_.size()));
    // Taken after the resize, which may move the samples.
    float* target = samples_.data() + start;
    for (const float sample : other.samples_) *target++ += sample * gain;
    return *this;
}

Signal& Signal::Loop(float seconds) {
    const std::size_t length = Count(seconds);
    const std::size_t overlap = samples_.size() > length ? std::min(samples_.size() - length, length) : 0;
    for (std::size_t i = 0; i < overlap; ++i) {
        const float share = static_cast<float>(i) / overlap;
        // The first sample becomes the one that followed the cut, so the loop's end runs on into
        // its start. A signal of 13 seconds looped at 12 blends over one second.
        samples_[i] = samples_[i] * share + samples_[length + i] * (1 - share);
    }
    samples_.resize(length);
    return *this;
}

Signal& Signal::Peak(float level) {
    float highest = 0;
    for (const float sample : samples_) highest = std::max(highest, std::abs(sample));
    // Silence is returned unchanged, which avoids dividing by zero.
    return highest > 0 ? Gain(level / highest) : *this;
}

engine::Waveform Signal::ToWaveform() const {
    engine::Waveform wave{kRate, 1, std::vector<std::int16_t>(samples_.size())};
    std::ranges::transform(samples_, wave.Samples.begin(), [](float sample) {
        // Clamping comes first because converting a float outside the integer's range is
        // undefined.
        return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
    });
    return wave;
}

}  // namespace sample
