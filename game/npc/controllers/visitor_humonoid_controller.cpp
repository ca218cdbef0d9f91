/*
 * Sends a visitor from one point of the current location's map to another. Init finds the point it
 * starts from; after that SlowUpdate lets a watch run out, asks RecomputeMovePoint for a goal when
 * the visitor stands with a clear way, and swaps the two ends when it has stood too long. The
 * state is a pair of indices into the map's points, with kNoPoint where there is none.
 */
#include "game/npc/controllers/visitor_humonoid_controller.h"

#include "engine/reflect/description.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/controllers/dummy_npc_sensor.h"
#include "game/npc/status/base_status_npc.h"
#include "game/world/locations/locations_manager.h"
#include "game/world/locations/map_of_interest_points.h"

namespace game {

ENGINE_TYPE(VisitorHumonoidController);

void VisitorHumonoidController::Describe(Description<VisitorHumonoidController>& type) {
    type.Extends<SimpleHumanoidController>();
}

void VisitorHumonoidController::Init(BaseNPC& controlledNPC) {
    // Subscribes BecomeSmartOnHit, so the removal at the end of this method has to come after it.
    SimpleHumanoidController::Init(controlledNPC);
    use_ = {};
    if (const auto locations = LocationsManager::instance) use_.map = locations->GetCurrentLocationMap();
    ChooseDestination();
    // A visitor is not provoked into a fight.
    controlledNPC.StatusNpc->OnHitEvent.Remove(this, &SimpleHumanoidController::BecomeSmartOnHit);
}

void VisitorHumonoidController::DeInit() {
    SimpleHumanoidController::DeInit();
    use_ = {};
}

void VisitorHumonoidController::ChooseDestination() {
    if (!use_.map || use_.map->points.empty()) {
        Log::Error("Need MapOfInterestPoints");
        return;
    }
    const InterestPoint& closest = use_.map->FindClosestPoint(CurrentControlledNpc->Host().Position());
    // Subtracting addresses gives the index only because FindClosestPoint returns a reference to
    // an element of points itself.
    use_.currentFromPoint = static_cast<int>(&closest - use_.map->points.data());
}

void VisitorHumonoidController::SlowUpdate() {
    if (!IsInited() || use_.currentFromPoint == kNoPoint || !use_.map) return;
    const float tick = slowUpdateProc.DeltaTime();
    // Standing still to watch must not count as being stuck, so the staying time is held at 0.
    if (use_.watchingTimer > 0) {
        use_.watchingTimer -= tick;
        use_.stayingTime = 0;
        return;
    }
    if (!IsMoving() && ObstacleSensor->CanMove()) RecomputeMovePoint();
    if (use_.stayingTime > StayTimeout) {
        std::swap(use_.currentFromPoint, use_.currentToPoint);
        // Without a goal, the swap turns 3 and kNoPoint into kNoPoint and 3. Both ends then become
        // 3, which keeps From a valid index.
        if (use_.currentFromPoint == kNoPoint) use_.currentFromPoint = use_.currentToPoint;
        RecomputeMovePoint();
    }
    use_.stayingTime = IsMoving() ? 0 : use_.stayingTime + tick;
}

void VisitorHumonoidController::RecomputeMovePoint() {
    const auto& points = use_.map->points;
    // On arrival the goal becomes the new From and the goal is emptied. A visitor merely stopped
    // on its way keeps its goal and is sent there again.
    if (HasArrived() && use_.currentToPoint != kNoPoint) {
        use_.currentFromPoint = std::exchange(use_.currentToPoint, kNoPoint);
        if (engine::At(points, use_.currentFromPoint).TypeOfPoint == InterestPoint::InterestType::WatchingPoint) {
            // The upper bound is exclusive, hence the + 1: a watch lasts 5 to 24 whole seconds.
            // The next goal is chosen only after it.
            use_.watchingTimer = static_cast<float>(Random().Range(kShortestWatch, kLongestWatch + 1));
            use_.stayingTime = 0;
            return;
        }
    }
    if (use_.currentToPoint == kNoPoint) use_.currentToPoint = PickNext(use_.currentFromPoint);
    if (use_.currentToPoint != kNoPoint) MovePoint = engine::At(points, use_.currentToPoint).GlobalPosition;
    use_.stayingTime = 0;
}

int VisitorHumonoidController::PickNext(int from) const {
    // Any point but the one it stands at.
    const int others = engine::Count(use_.map->points) - 1;
    if (others <= 0) return kNoPoint;
    const int pick = Random().Range(0, others);
    // Skips over From while keeping the chances equal. With four points and From 1, picks 0, 1 and
    // 2 become points 0, 2 and 3.
    return pick >= from ? pick + 1 : pick;
}

}  // namespace game
