#pragma once

#include <string>

#include "game/core/globals/vehicle_type.h"
#include "game/quests/model/qwest.h"

namespace game {

class QwestPoint;
class QwestVehiclePoint;

/// Sends the player to a place on foot.
class ReachPointTask : public BaseTask {
public:
    Vec3 PointPosition;
    float AdditionalPointRadius = 0;

    void TaskStart() override;
    void Finished(bool onSucces) override;
    void PointReachedEvent(Vec3 position, Ref<BaseTask> task) override;

    static void Describe(Description<ReachPointTask>& type);

protected:
    /// Moves the quest on once the player is at the point.
    virtual void Reached() { MoveOn(); }
    /// Puts the point at `PointPosition`, widened by `AdditionalPointRadius`.
    void PlacePoint();

private:
    Ref<QwestPoint> point;
};

/// Sends the player to a place on foot; at the end of a buy-item quest, arriving there brings its offer.
class ReachPointTaskBuyTask : public ReachPointTask {
public:
    void TaskStart() override;

    static void Describe(Description<ReachPointTaskBuyTask>& type);

protected:
    void Reached() override;

private:
    Ref<QuestForBuyItem> CurrentQwestBuy;  ///< empty in a plain quest
};

/// The last stop of a drive in a buy-item quest; it acts as the point on foot does.
class FinishDrivingBuyTask : public ReachPointTaskBuyTask {
public:
    static void Describe(Description<FinishDrivingBuyTask>& type);
};

/// Whether a vehicle is of the model and the kind that a task asks for; `None` and `Any` take every one.
struct VehicleMatch {
    VehicleList SpecificVehicleName = VehicleList::None;
    game::VehicleType VehicleType = game::VehicleType::Any;

    bool NameMatches(const DrivableVehicle& vehicle) const;
    bool Matches(const DrivableVehicle& vehicle) const;
};

/// Sends the player to a place at the wheel of a fitting vehicle; getting out or dying goes back a task.
class DriveToPointTask : public BaseTask {
public:
    Vec3 PointPosition;
    VehicleList SpecificVehicleName = VehicleList::None;
    float PointRadius = 2;  ///< metres
    game::VehicleType VehicleType = game::VehicleType::Any;

    void TaskStart() override;
    void Finished(bool onSucces) override;
    void PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle) override;
    void PlayerDeadEvent(DethType type) override;
    void GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) override;

    static void Describe(Description<DriveToPointTask>& type);

protected:
    /// Moves the quest on once the player has driven to the point.
    virtual void Reached() { MoveOn(); }

private:
    Ref<QwestVehiclePoint> point;
    bool arrived = false;
};

/// A drive to a place that, at the end of a buy-item quest, brings its offer.
class DriveToPointBuyCarTask : public DriveToPointTask {
public:
    void TaskStart() override;

    static void Describe(Description<DriveToPointBuyCarTask>& type);

protected:
    void Reached() override;

private:
    Ref<QuestForBuyItem> CurrentQwestBuy;  ///< empty in a plain quest
};

/// Has the player bring a vehicle to a place and leave it there, where it is taken away.
class LeaveACarAtPointTask : public BaseTask {
public:
    Vec3 PointPosition;
    VehicleList SpecificVehicleName = VehicleList::None;
    game::VehicleType VehicleType = game::VehicleType::Any;
    float Range = 10;       ///< metres from the point within which the vehicle counts as left there
    float PointRadius = 2;  ///< metres
    std::string AtPointDialog;

    void TaskStart() override;
    void Finished(bool onSucces) override;
    void PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle) override;
    void GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) override;
    void PlayerDeadEvent(DethType type) override;

    static void Describe(Description<LeaveACarAtPointTask>& type);

private:
    Ref<QwestVehiclePoint> point;
};

/// Puts a point from the pool where a task wants it, and has the task forget it when it goes back.
template <class Point>
Ref<Point> PlaceTaskPoint(const Ref<Point>& prefab, BaseTask& task, Vec3 position);
void ReturnTaskPoint(Ref<Object> point);

}  // namespace game
