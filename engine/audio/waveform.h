#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Recorded sound in memory: 16-bit samples, interleaved when there are two channels.
struct Waveform {
    int Rate = 44100;  ///< frames a second
    int Channels = 1;
    std::vector<std::int16_t> Samples;

    /// Reads 8- or 16-bit PCM, mono or stereo. Throws InputError for anything else.
    static Waveform FromWav(std::string_view bytes);
    std::string ToWav() const;

    float Seconds() const { return static_cast<float>(Samples.size()) / static_cast<float>(Rate * Channels); }

    bool operator==(const Waveform&) const = default;
};

}  // namespace engine
