#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/voice.h"

namespace engine {

/// Renders voices. This base is the null device, which drops them.
class SoundDevice {
public:
    /// These give null when the system has no such device.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    static std::unique_ptr<SoundDevice> OpenLoopback(int rate);

    virtual ~SoundDevice() = default;

    /// Makes these the voices that sound, after `elapsedSeconds` of the last ones.
    virtual void Play(std::span<const Voice> /*voices*/, float /*elapsedSeconds*/) {}
    virtual std::vector<float> TakeMix() { return {}; }
};

}  // namespace engine
