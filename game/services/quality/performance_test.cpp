/*
 * Holds the ending shared by the concrete tests, and describes their common settings.
 */
#include "game/services/quality/performance_test.h"

#include "engine/reflect/description.h"

namespace game {

void PerformanceTest::Describe(Description<PerformanceTest>& type) {
    type.Field("IsNotReturnResults", &PerformanceTest::IsNotReturnResults)
        .Field("DetectingTime", &PerformanceTest::DetectingTime)
        .Field("Result", &PerformanceTest::Result);
}

void PerformanceTest::CallEndTestingEvent(float result, Ref<PerformanceTest> test) {
    // The flag must be set before the event is raised, because PerformanceDetecting checks it
    // inside its handler to see whether the whole group has ended.
    IsEnd = true;
    EndTestingEvent.Raise(result, test);
}

}  // namespace game
