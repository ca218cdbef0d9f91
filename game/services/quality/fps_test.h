#pragma once

#include "game/services/quality/performance_test.h"

namespace game {

/// Scores the frame rate that the benchmark scene is drawn at.
class FpsTest : public PerformanceTest {
public:
    float MaxFps = 58;  ///< frames a second that score 100

    void Init() override;
    void EndTesting() override;

    static void Describe(Description<FpsTest>& type);

private:
    void OnFrame() override;

    float timer = 0;  ///< seconds left
    float sumFps = 0;
    float fpsCounter = 0;
    float absFps = 0;
    bool isInit = false;
};

}  // namespace game
