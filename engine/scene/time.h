#pragma once

#include <cstdint>

#include "engine/base/date_time.h"
#include "engine/base/event.h"

namespace engine {

enum class Clock { Game, Real };

/// The run's clocks, in seconds. Inside a physics step, game time is that step's.
class Time {
public:
    static constexpr float kStep = 0.02f;

    /// Game time since the last frame; kStep inside a step; 0 at time scale 0.
    static float Delta();
    static float RealDelta();
    static float Delta(Clock clock) { return clock == Clock::Game ? Delta() : RealDelta(); }

    /// Since the app's start.
    static float Now() { return static_cast<float>(Exact(Clock::Game)); }
    static float RealNow() { return static_cast<float>(Exact(Clock::Real)); }
    static double Exact(Clock clock);
    static float SinceSceneLoad();

    static float Scale();
    /// Throws on a scale that is negative or not finite.
    static void SetScale(float scale);

    static int FrameCount();
    static int64_t StepCount();
    static bool InStep();
    /// How far the frame's game time is past the last step, as a fraction of a step.
    static float StepFraction();
};

/// The date, which runs with the real clock from the run's start date.
class Calendar {
public:
    static DateTime UtcNow();
    static DateTime LocalNow() { return ToLocal(UtcNow()); }
    static DateTime ToLocal(DateTime utc);
};

/// Calls an action once after a delay, unless its owner is gone by then. Components have CallAfter.
void CallLater(float seconds, Clock clock, Action action);

}  // namespace engine
