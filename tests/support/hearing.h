#pragma once

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/sound_clip.h"

namespace test {

/// How loud the loopback device's mix was since it was last asked, as the root of the mean square.
struct Loudness {
    float Left = 0;
    float Right = 0;

    float Both() const { return Left + Right; }

    static Loudness Take() {
        const std::vector<float> mix = engine::Audio::TakeMix();
        Loudness squares;
        for (size_t i = 0; i < mix.size(); ++i) (i % 2 == 0 ? squares.Left : squares.Right) += mix[i] * mix[i];
        const auto frames = static_cast<float>(std::max<size_t>(mix.size() / 2, 1));
        return {std::sqrt(squares.Left / frames), std::sqrt(squares.Right / frames)};
    }
};

/// A steady tone.
inline engine::SoundClip& Beep(float seconds) {
    engine::Waveform wave{.Rate = 4000};
    for (int i = 0; i < seconds * wave.Rate; ++i) wave.Samples.push_back(i % 10 < 5 ? 8000 : -8000);
    auto& clip = engine::Asset::Create<engine::SoundClip>();
    clip.SetWave(std::move(wave));
    return clip;
}

}  // namespace test
