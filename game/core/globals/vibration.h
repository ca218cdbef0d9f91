#pragma once

#include <cstdint>
#include <span>

#include "engine/services/device.h"

namespace game {

/// The phone's vibrator.
class Vibration {
public:
    static constexpr int64_t kDefaultMilliseconds = 250;

    static void Vibrate(int64_t milliseconds = kDefaultMilliseconds) { engine::Device::Vibrate(milliseconds); }
    /// Milliseconds of rest and vibration in turn, repeated from the index `repeat` unless that is -1.
    static void Vibrate(std::span<const int64_t> pattern, int repeat) { engine::Device::Vibrate(pattern, repeat); }
    static void Cancel() { engine::Device::StopVibrating(); }

    static bool HasVibrator() { return true; }
    static bool isAndroid() { return true; }
};

}  // namespace game
