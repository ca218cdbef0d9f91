/*
 * Turns each frame's real seconds into game time, and cuts that into fixed steps. BeginFrame moves
 * the clocks first; BeginStep then grants steps until they have caught up with game time, and each
 * granted step needs its EndStep. While InStep is set, the game clock and both deltas give the
 * step's values in place of the frame's. The calendar adds the real clock to a start date.
 */
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/base/error.h"
#include "engine/base/run_state.h"
#include "engine/scene/clocks.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

/// After a stall the game slows down, and does not spend the next frame catching up.
constexpr double kLongestFrame = 0.1;

struct ClockState {
    double Game = 0, Real = 0, SceneLoad = 0;
    float Delta = 0, RealDelta = 0, Scale = 1;
    int Frames = 0;
    int64_t Steps = 0;
    bool InStep = false;

    // Multiplied from the count and not summed, so rounding errors do not pile up over a long run.
    double StepTime() const { return static_cast<double>(Steps) * Time::kStep; }
};

struct CalendarState {
    CalendarState() {
        if (const auto& date = Runtime::Settings().StartDate) {
            Start = *date;
            return;
        }
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // Takes off the real time already run, as UtcNow adds it again: at 5 real seconds the
        // start lies 5 seconds back.
        Start = DateTime::From({1970}).PlusSeconds(static_cast<double>(now) - Time::Exact(Clock::Real));
        ZoneSeconds = static_cast<double>(local.tm_gmtoff);
    }

    DateTime Start;
    double ZoneSeconds = 0;
};

RunState<ClockState> clocks;
RunState<CalendarState> calendar;

}  // namespace

void Clocks::BeginFrame(double realSeconds) {
    // The limit comes before the scale: a stall of 0.5 seconds at scale 2 adds 0.2 game seconds,
    // yet 0.5 real ones.
    const double gameSeconds = Runtime::IsPaused() ? 0 : std::min(realSeconds, kLongestFrame) * clocks->Scale;
    ++clocks->Frames;
    clocks->Real += realSeconds;
    clocks->Game += gameSeconds;
    clocks->RealDelta = static_cast<float>(realSeconds);
    clocks->Delta = static_cast<float>(gameSeconds);
}

bool Clocks::BeginStep() {
    if (clocks->Scale == 0 || !HasCome(clocks->StepTime() + Time::kStep, Clock::Game)) return false;
    ++clocks->Steps;
    clocks->InStep = true;
    return true;
}

void Clocks::EndStep() {
    clocks->InStep = false;
}

void Clocks::MarkSceneLoad() {
    clocks->SceneLoad = clocks->Game;
}

float Time::Delta() {
    return clocks->InStep ? kStep : clocks->Delta;
}

float Time::RealDelta() {
    return clocks->InStep ? kStep : clocks->RealDelta;
}

double Time::Exact(Clock clock) {
    if (clock == Clock::Real) return clocks->Real;
    return clocks->InStep ? clocks->StepTime() : clocks->Game;
}

float Time::SinceSceneLoad() {
    // Inside a step, game time can lag behind the frame's time noted at the load, and the
    // difference would be negative.
    return static_cast<float>(std::max(0.0, Exact(Clock::Game) - clocks->SceneLoad));
}

float Time::Scale() {
    return clocks->Scale;
}

void Time::SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) throw Error("{} is no time scale", scale);
    clocks->Scale = scale;
}

int Time::FrameCount() {
    return clocks->Frames;
}

int64_t Time::StepCount() {
    return clocks->Steps;
}

bool Time::InStep() {
    return clocks->InStep;
}

float Time::StepFraction() {
    // With game time at 0.05 after two steps, 0.01 is left over, which is half a step.
    return static_cast<float>(std::clamp((clocks->Game - clocks->StepTime()) / kStep, 0.0, 1.0));
}

DateTime Calendar::UtcNow() {
    return calendar->Start.PlusSeconds(clocks->Real);
}

DateTime Calendar::ToLocal(DateTime utc) {
    return utc.PlusSeconds(calendar->ZoneSeconds);
}

}  // namespace engine
