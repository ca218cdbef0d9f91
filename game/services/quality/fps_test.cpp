/*
 * Frames are counted until DetectingTime has run out, and their average rate is scored as a
 * percentage of MaxFps.
 */
#include "game/services/quality/fps_test.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(FpsTest);

void FpsTest::Describe(Description<FpsTest>& type) {
    type.Extends<PerformanceTest>().Field("MaxFps", &FpsTest::MaxFps);
}

void FpsTest::Init() {
    IsEnd = false;
    timer = DetectingTime;
    sumFps = 0;
    fpsCounter = 0;
    isInit = true;
}

void FpsTest::OnFrame() {
    if (!isInit || IsEnd) return;
    const float frame = Time::Delta();
    timer -= frame;
    if (timer <= 0) {
        // The frame that uses up the time is not counted. With 87 frames in 2 seconds the rate is
        // 43.5, which scores 75 against 58.
        absFps = DetectingTime > 0 ? fpsCounter / DetectingTime : 0;
        return EndTesting();
    }
    fpsCounter += 1;
    if (frame > 0) sumFps += 1 / frame;
}

void FpsTest::EndTesting() {
    isInit = false;
    Result = absFps * 100 / MaxFps;
    CallEndTestingEvent(Result, this);
}

}  // namespace game
