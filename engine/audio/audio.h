#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class SoundSource;

/// The sound device and the listener, who sits in the main camera. A run starts on the null device.
class Audio {
public:
    static constexpr int kLoopbackRate = 44100;

    /// Plays through the speakers. Without any it says so, and the run stays silent.
    static void UseSpeakers();
    /// Keeps the mix for TakeMix, rendered in step with the engine's clock. Throws Error when it cannot.
    static void UseLoopback();
    /// What the loopback device rendered since the last call: left and right samples in turn.
    static std::vector<float> TakeMix();

    /// 0..1, over every source.
    static float ListenerVolume();
    static void SetListenerVolume(float volume);

private:
    friend class SoundSource;

    /// Has the source advanced in every frame until it falls silent, and gives it a new voice id.
    static std::uint64_t Enlist(SoundSource& source);
};

}  // namespace engine
