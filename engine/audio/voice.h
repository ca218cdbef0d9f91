#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/waveform.h"
#include "engine/math/quat.h"
#include "engine/math/vector.h"

namespace engine {

/// Where sounds are heard from.
struct Ear {
    Vec3 Position;
    Quat Rotation;
};

/// One playing clip, as the sound device is to render it in this frame.
struct Voice {
    std::uint64_t Id = 0;  ///< a new one whenever playback starts or jumps
    std::shared_ptr<const Waveform> Wave;
    double Position = 0;  ///< seconds into the wave
    bool Loop = false;
    float Gain = 1;
    float Pitch = 1;
    Vec3 Direction;  ///< in the ear's own axes; zero is everywhere
};

}  // namespace engine
