/*
 * Quest steps that send the player to a place, on foot or in a vehicle. A starting task takes a
 * marker from the pool and ties it to itself; the event raised at the marker carries that task
 * back, so a task can tell its own arrivals from others. Arrival goes through the virtual Reached,
 * which the buy-item variants override to drive their quest directly. Finished hands back a marker
 * that is still held, and the vehicle steps call FallBack when the player dies or gets out too
 * early.
 */
#include "game/quests/tasks/point_tasks.h"

#include "engine/physics/body.h"
#include "engine/reflect/description.h"
#include "engine/scene/routine.h"
#include "game/core/pools/pool_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/points/quest_points.h"
#include "game/quests/tutorial/tutorial_step.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace game {

ENGINE_TYPE(ReachPointTask);
ENGINE_TYPE(ReachPointTaskBuyTask);
ENGINE_TYPE(FinishDrivingBuyTask);
ENGINE_TYPE(DriveToPointTask);
ENGINE_TYPE(DriveToPointBuyCarTask);
ENGINE_TYPE(LeaveACarAtPointTask);

namespace {

bool PlayerDrives() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    return interactions && interactions->IsDrivingAVehicle();
}

// The walk starts at the parent, so an object does not count as below itself.
bool IsBelow(const Object& object, const Object& ancestor) {
    for (Ref<Object> at = object.Parent(); at; at = at->Parent()) {
        if (at == ancestor) return true;
    }
    return false;
}

/// Takes a left vehicle away once the hero is out of it, unless the hero is one that transforms.
Routine TakeAwayWhenLeft(Ref<DrivableVehicle> vehicle) {
    // Looks again on each frame, because the hero can stay attached below the vehicle for some
    // time after the event of getting out. The wait also ends if the vehicle or the player is
    // gone.
    while (vehicle) {
        const Ref<PlayerManager> players = PlayerManager::instance;
        const Ref<Player> player = players ? players->Player : nullptr;
        if (!player || !IsBelow(player->Host(), vehicle->Host())) break;
        co_await engine::NextFrame();
    }
    // Fetched afresh, since frames may have passed and the player seen inside the loop may no
    // longer be there.
    const Ref<PlayerManager> players = PlayerManager::instance;
    const bool transforms = players && players->Player && players->Player->IsTransformer;
    // A vehicle that the pool does not take back is destroyed instead, so it leaves the scene
    // either way.
    if (vehicle && !transforms && !PoolManager::Instance()->ReturnToPool(vehicle)) vehicle->Host().Destroy();
    co_await engine::NextFrame();
}

}  // namespace

template <class Point>
Ref<Point> PlaceTaskPoint(const Ref<Point>& prefab, BaseTask& task, Vec3 position) {
    if (!prefab) return nullptr;
    PoolManager& pools = *PoolManager::Instance();
    const Ref<Point> point = pools.GetFromPool(prefab, position);
    // Undoes both links, task to point and point to task, whoever returns the point. The callback
    // holds the task by reference, so the task has to outlive the point's time out of the pool.
    pools.AddBeforeReturnEvent(point, {&task, [&task](Object& returned) {
                                           task.Target = nullptr;
                                           returned.Get<Point>().Task = nullptr;
                                       }});
    point->Task = task;
    point->Host().SetParent(GameEventManager::Instance()->Host());
    // Set after the change of parent, so that this position is the one that holds.
    point->Host().SetPosition(position);
    task.Target = point->Host();
    return point;
}

// Takes the host object rather than the component, so one function serves both kinds of point.
void ReturnTaskPoint(Ref<Object> point) {
    if (point) PoolManager::Instance()->ReturnToPool(point);
}

void ReachPointTask::Describe(Description<ReachPointTask>& type) {
    type.Extends<BaseTask>()
        .Named("Game.GlobalComponent.Qwest.ReachPointTask")
        .Field("PointPosition", &ReachPointTask::PointPosition)
        .Field("AdditionalPointRadius", &ReachPointTask::AdditionalPointRadius);
}

void ReachPointTask::TaskStart() {
    BaseTask::TaskStart();
    PlacePoint();
}

void ReachPointTask::PlacePoint() {
    // A start can come again while a point is still out; returning the old one first keeps the
    // task to a single point. The member is emptied before the call, so nothing run by the return
    // finds it still set.
    if (point) ReturnTaskPoint(std::exchange(point, nullptr)->Host());
    point = PlaceTaskPoint(GameEventManager::Instance()->QwestPointPrefab, *this, PointPosition);
    // The extra radius is a share of the prefab's size, not a length: 0 keeps the size, and 0.5
    // scales it to 1.5.
    if (point) point->Host().SetLocalScale(Vec3::One() * (1 + AdditionalPointRadius));
}

void ReachPointTask::PointReachedEvent(Vec3, Ref<BaseTask> task) {
    if (task != this) return;
    // Only the reference is dropped here, so Finished finds no point and does not return this one
    // to the pool.
    point = nullptr;
    Reached();
}

void ReachPointTaskBuyTask::Describe(Description<ReachPointTaskBuyTask>& type) {
    type.Extends<ReachPointTask>().Named("Game.GlobalComponent.Qwest.ReachPointTaskBuyTask");
}

void FinishDrivingBuyTask::Describe(Description<FinishDrivingBuyTask>& type) {
    type.Extends<ReachPointTaskBuyTask>().Named("Game.GlobalComponent.Qwest.FinishDrivingBuyTask");
}

void ReachPointTaskBuyTask::TaskStart() {
    // The cast gives null in a plain quest, which Reached uses to choose its way out. It is done
    // before the base start, so the answer is ready before the point exists.
    CurrentQwestBuy = dynamic_cast<QuestForBuyItem*>(CurrentQwest.Get());
    ReachPointTask::TaskStart();
}

void ReachPointTaskBuyTask::Reached() {
    // In a plain quest there is nothing to offer, and the task ends as any point does.
    if (!CurrentQwestBuy) return MoveOn();
    // Bypasses MoveOn and tells the buy-item quest directly. After the last task there is nothing
    // to lock, so the quest receives null.
    CurrentQwestBuy->MoveToTask(NextTask.lock());
}

void ReachPointTask::Finished(bool onSucces) {
    if (point) ReturnTaskPoint(std::exchange(point, nullptr)->Host());
    BaseTask::Finished(onSucces);
}

bool VehicleMatch::NameMatches(const DrivableVehicle& vehicle) const {
    // A vehicle without a specific prefab has no name to compare, so it passes only when the task
    // asks for None.
    return SpecificVehicleName == VehicleList::None ||
           (vehicle.VehicleSpecificPrefab && vehicle.VehicleSpecificPrefab->Name == SpecificVehicleName);
}

bool VehicleMatch::Matches(const DrivableVehicle& vehicle) const {
    return NameMatches(vehicle) && (VehicleType == game::VehicleType::Any || vehicle.GetVehicleType() == VehicleType);
}

void DriveToPointTask::Describe(Description<DriveToPointTask>& type) {
    type.Extends<BaseTask>()
        .Named("Game.GlobalComponent.Qwest.DriveToPointTask")
        .Field("PointPosition", &DriveToPointTask::PointPosition)
        .Field("SpecificVehicleName", &DriveToPointTask::SpecificVehicleName)
        .Field("PointRadius", &DriveToPointTask::PointRadius)
        .Field("VehicleType", &DriveToPointTask::VehicleType);
}

void DriveToPointTask::TaskStart() {
    // Finished leaves the flag alone when it is told of a failure, so each start has to clear it.
    arrived = false;
    // Tested before the base start, so a player on foot is sent back without the step having begun
    // or a point having been placed.
    if (!PlayerDrives()) return FallBack();
    BaseTask::TaskStart();
    point = PlaceTaskPoint(GameEventManager::Instance()->QwestVehiclePointPrefab, *this, PointPosition);
    if (point) point->SetRadius(PointRadius);
}

void DriveToPointTask::PointReachedByVehicleEvent(Vec3, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle) {
    if (task != this || !vehicle || !VehicleMatch{SpecificVehicleName, VehicleType}.Matches(*vehicle)) return;
    if (point) ReturnTaskPoint(std::exchange(point, nullptr)->Host());
    // Set before Reached, because Finished reads the flag to tell an arrival from a quest given
    // up.
    arrived = true;
    Reached();
}

void DriveToPointTask::PlayerDeadEvent(DethType) {
    FallBack();
}

void DriveToPointTask::GetOutVehicleEvent(Ref<DrivableVehicle>) {
    FallBack();
}

void DriveToPointTask::Finished(bool onSucces) {
    if (point) ReturnTaskPoint(std::exchange(point, nullptr)->Host());
    BaseTask::Finished(onSucces);
    // A quest is also finished when it is given up, so only the arrival counts as a win.
    TutorialStep::Finish(TaskText, onSucces && std::exchange(arrived, false));
}

void DriveToPointBuyCarTask::Describe(Description<DriveToPointBuyCarTask>& type) {
    type.Extends<DriveToPointTask>().Named("Game.GlobalComponent.Qwest.DriveToPointBuyCarTask");
}

void DriveToPointBuyCarTask::TaskStart() {
    CurrentQwestBuy = dynamic_cast<QuestForBuyItem*>(CurrentQwest.Get());
    DriveToPointTask::TaskStart();
}

void DriveToPointBuyCarTask::Reached() {
    if (!CurrentQwestBuy) return MoveOn();
    CurrentQwestBuy->MoveToTask(NextTask.lock());
}

void LeaveACarAtPointTask::Describe(Description<LeaveACarAtPointTask>& type) {
    type.Extends<BaseTask>()
        .Named("Game.GlobalComponent.Qwest.LeaveACarAtPointTask")
        .Field("PointPosition", &LeaveACarAtPointTask::PointPosition)
        .Field("SpecificVehicleName", &LeaveACarAtPointTask::SpecificVehicleName)
        .Field("VehicleType", &LeaveACarAtPointTask::VehicleType)
        .Field("Range", &LeaveACarAtPointTask::Range)
        .Field("PointRadius", &LeaveACarAtPointTask::PointRadius)
        .Field("AtPointDialog", &LeaveACarAtPointTask::AtPointDialog);
}

void LeaveACarAtPointTask::TaskStart() {
    BaseTask::TaskStart();
    if (!PlayerDrives()) return FallBack();
    point = PlaceTaskPoint(GameEventManager::Instance()->QwestVehiclePointPrefab, *this, PointPosition);
    if (point) point->SetRadius(PointRadius);
}

// Arriving only tells the player what to do there: the task ends when the car is left.
void LeaveACarAtPointTask::PointReachedByVehicleEvent(Vec3, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle) {
    // Only the model is compared here, as this event does no more than play the dialog; the
    // vehicle's kind is checked when the player gets out.
    if (task != this || !vehicle || !VehicleMatch{SpecificVehicleName}.NameMatches(*vehicle)) return;
    StartDialog(AtPointDialog);
}

void LeaveACarAtPointTask::GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) {
    const Ref<engine::Body> body = vehicle ? vehicle->MainRigidbody() : nullptr;
    // The position of the main rigid body is preferred, with the host's as the fallback. The zero
    // vector for a missing vehicle is never measured, since the next test fails on the vehicle
    // first.
    const Vec3 at = body ? body->Host().Position() : (vehicle ? vehicle->Host().Position() : Vec3{});
    // Arrival at the point is not required: with the default Range of 10, a fitting vehicle left 9
    // metres away counts even though the marker's radius is 2. At exactly 10 metres it does not.
    const bool left = vehicle && engine::Distance(at, PointPosition) < Range &&
                      VehicleMatch{SpecificVehicleName, VehicleType}.Matches(*vehicle);
    if (!left) return FallBack();
    // Run on the interactions manager and not on the task, because the task moves on in the next
    // statement while the wait may last for more frames.
    PlayerInteractionsManager::Instance()->StartRoutine(TakeAwayWhenLeft(vehicle));
    MoveOn();
}

void LeaveACarAtPointTask::PlayerDeadEvent(DethType) {
    FallBack();
}

void LeaveACarAtPointTask::Finished(bool onSucces) {
    if (point) ReturnTaskPoint(std::exchange(point, nullptr)->Host());
    BaseTask::Finished(onSucces);
}

}  // namespace game
