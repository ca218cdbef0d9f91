#include "game/tools/cheats/fps_counter.h"

#include <cmath>

#include "engine/reflect/description.h"
#include "engine/scene/routine.h"
#include "engine/ui/label.h"

namespace game {
namespace {

constexpr float kSamplePeriod = 0.2f;  ///< seconds of game time

}  // namespace

ENGINE_TYPE(FPSCounter);
ENGINE_TYPE(Fps);

void FPSCounter::Describe(Description<FPSCounter>& type) {
    type.Field("fpsMeasurePeriod", &FPSCounter::fpsMeasurePeriod)
        .Range(0.01, 60)
        .Field("display", &FPSCounter::display);
}

void FPSCounter::OnStart() {
    fpsNextPeriod = Time::RealNow() + fpsMeasurePeriod;
}

void FPSCounter::OnFrame() {
    ++fpsAccumulator;
    if (Time::RealNow() <= fpsNextPeriod) return;
    currentFps = static_cast<int>(static_cast<float>(fpsAccumulator) / fpsMeasurePeriod);
    fpsAccumulator = 0;
    // The next period follows on from this one's end, so that a slow frame does not stretch the count.
    fpsNextPeriod += fpsMeasurePeriod;
    Host().Get<engine::Label>().Text = fmt::format(fmt::runtime(display), currentFps);
}

void Fps::Describe(Description<Fps>& type) {
    type.Field("fpsText", &Fps::fpsText);
}

void Fps::OnCreate() {
    StartRoutine(Sample());
}

Routine Fps::Sample() {
    for (;;) {
        co_await engine::Seconds(kSamplePeriod);
        // A frame of no time has no rate, and the last one stays.
        if (Time::Delta() <= 0) continue;
        fps = 1 / Time::Delta();
        if (fpsText) fpsText->Text = fmt::format("{}", static_cast<int>(std::ceil(fps)));
    }
}

}  // namespace game
