#pragma once

#include "engine/scene/time.h"

namespace engine {

/// Winds the clocks that Time reads. For the engine's own use.
class Clocks {
public:
    static void BeginFrame(double realSeconds);
    /// Enters a physics step if game time owes one.
    static bool BeginStep();
    static void EndStep();
    static void MarkSceneLoad();
};

/// Whether a clock has reached a time, give or take the rounding of a delay in single precision.
inline bool HasCome(double time, Clock clock) {
    constexpr double kSlack = 1e-6;
    return Time::Exact(clock) + kSlack >= time;
}

}  // namespace engine
