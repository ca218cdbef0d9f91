/*
 * Init works out a pace from the test's time and the number of copies, and OnStep makes copies at
 * that pace until the count is reached. The score is not measured from timing: it starts at the
 * Result set on the component and loses points for copies that can't be made. Copies are held
 * oldest first, which lets the scene be kept to a limit, and the remaining ones are destroyed with
 * the test.
 */
#include "game/services/quality/instantiate_test.h"

#include "engine/math/scalar.h"
#include "engine/reflect/description.h"
#include "engine/scene/object.h"

namespace game {
namespace {

constexpr float kFailurePenalty = 10;

}  // namespace

ENGINE_TYPE(InstantiateTest);

void InstantiateTest::Describe(Description<InstantiateTest>& type) {
    type.Extends<PerformanceTest>()
        .Field("InstantiateObjects", &InstantiateTest::InstantiateObjects)
        .Field("InstantiatePoints", &InstantiateTest::InstantiatePoints)
        .Field("MaxObjectOnScene", &InstantiateTest::MaxObjectOnScene)
        .Field("InstantiateObjectsCount", &InstantiateTest::InstantiateObjectsCount);
}

void InstantiateTest::Init() {
    IsEnd = false;
    // Result is lowered during a run, so the starting score is saved only when none is under way.
    // Calling Init in the middle of a run thus restores the unpenalised score.
    if (!running_) designerResult_ = Result;
    Result = designerResult_;
    timer = DetectingTime / InstantiateObjectsCount;
    Counter = 1;
    count = 0;
    // When the interval is shorter than a physics step, several copies share a step: an interval
    // of 0.01 with a step of 0.02 gives 2.
    if (timer < Time::kStep) Counter = Time::kStep / timer;
    running_ = true;
}

void InstantiateTest::OnStep() {
    if (!running_) return;
    if (timer <= 0) {
        // A zero interval asks for endless copies in a step: none is made beyond the test's count.
        const int wanted = std::min(engine::ToInt(Counter), engine::ToInt(InstantiateObjectsCount) - count);
        for (int i = 0; i < wanted; ++i) CreateOne();
    }
    timer -= Time::kStep;
    if (static_cast<float>(count) >= InstantiateObjectsCount) EndTesting();
}

void InstantiateTest::CreateOne() {
    // Failed attempts count too, so a test with no templates or points still ends. Fifty such
    // failures take 500 from the score.
    ++count;
    if (InstantiateObjects.empty() || InstantiatePoints.empty()) {
        Result -= kFailurePenalty;
        return;
    }
    const Ref<Object> original = Random().Pick(InstantiateObjects);
    const Ref<Object> point = Random().Pick(InstantiatePoints);
    if (!original || !point) {
        Result -= kFailurePenalty;
        return;
    }
    Object& copy = original->Clone(point->Position(), point->Rotation());
    copy.SetName(std::to_string(count));
    ObjectsInScene.push_back(copy);
    if (static_cast<float>(ObjectsInScene.size()) > MaxObjectOnScene) {
        // With a limit of 20, the 21st copy pushes out the first. That one may already be gone
        // from the scene, but its entry is erased either way to keep the list in step with the
        // limit.
        if (ObjectsInScene.front()) ObjectsInScene.front()->Destroy();
        ObjectsInScene.erase(ObjectsInScene.begin());
    }
}

void InstantiateTest::EndTesting() {
    running_ = false;
    Log::Info("{}: {}", Host().Name(), Result);
    CallEndTestingEvent(Result, this);
}

void InstantiateTest::OnDestroy() {
    for (const Ref<Object>& made : ObjectsInScene) {
        if (made) made->Destroy();
    }
}

}  // namespace game
