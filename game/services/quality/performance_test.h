#pragma once

#include "game/prelude.h"

namespace game {

/// One measurement of the device benchmark, which reports a score when it has run for its time.
class PerformanceTest : public Component {
public:
    /// A score of 100 is a device that the game runs well on.
    using CalcOfResults = engine::Event<float, Ref<PerformanceTest>>;

    bool IsEnd = false;
    /// The test runs, but its score is not counted.
    bool IsNotReturnResults = false;
    float DetectingTime = 1;  ///< seconds
    float Result = 0;
    CalcOfResults EndTestingEvent;

    virtual void Init() = 0;
    virtual float GetResult() { return Result; }
    virtual void EndTesting() = 0;

    void CallEndTestingEvent(float result, Ref<PerformanceTest> test);

    static void Describe(Description<PerformanceTest>& type);
};

}  // namespace game
