#pragma once

#include <map>
#include <vector>

#include "engine/scene/wire.h"
#include "game/core/ticking/slow_update_proc.h"
#include "game/vehicles/ai/ai_driving.h"
#include "game/vehicles/ai/collision_trigger.h"

namespace engine {
class Body;
class BoxCollider;
class NavAgent;
class SoundSource;
}  // namespace engine

namespace game {

class DrivableVehicle;
class DummyDriver;
class HitEntity;

/// Drives a vehicle off the lanes: after the player, whom its driver gets out to fight, or round a list of waypoints.
class Autopilot : public Component {
public:
    enum class Tactic { Chase, WaypointTour };

    Ref<Object> Triggers;  ///< the parent of the sensor boxes
    Ref<engine::NavAgent> NavMeshAgent;
    LayerMask DropPassengersBlockingLayer;
    float MaxDistanceToDrop = 20;  ///< metres
    engine::WiredEvent<> m_OnInit;
    engine::WiredEvent<> m_DeInit;

    bool DriverExit = false;
    bool DriverWasKilled = false;

    void InitChase(engine::Body& vehicleBody);
    void InitWaypointTour(std::vector<Vec3> route, engine::Body& vehicleBody);
    void DeInit();

    Ref<DrivableVehicle> Vehicle() const { return use_.Vehicle; }
    Ref<engine::Body> Root() const { return use_.Body; }
    Tactic CurrentTactic() const { return use_.Tactic; }
    bool IsWorking() const { return use_.IsWorking; }

    /// Stops for good, and lets the driver out.
    virtual void DropPassangers();
    virtual void DropedCopKillEvent() { DriverWasKilled = true; }
    /// Stops listening for the death of the driver who got out.
    virtual void ChangeDropedCopKillEvent();

    void OnSensorStay(engine::Collider& otherCollider, CollisionTrigger::Sensor sensor);
    /// Does nothing within `timeOut` seconds of the last one.
    void SetDestination(Vec3 point, float timeOut);

    static void Describe(Description<Autopilot>& type);

protected:
    /// Stands the vehicle still with its brakes on.
    void Halt();
    /// Whom it let out, whose death it hears of.
    void KeepDriver(Ref<HitEntity> driver) { use_.Driver = std::move(driver); }

private:
    using Sensor = CollisionTrigger::Sensor;

    /// Both from -1 to 1.
    struct Steering {
        float Throttle = 0;
        float Steer = 0;
    };

    void OnCreate() override;
    void OnStep() override;

    void Init(Tactic newTactic, engine::Body& vehicleBody);
    void LetOut(DummyDriver& driver);

    void InitSensors();
    void UpdateSensors();
    bool Senses(Sensor sensor) const { return engine::Contains(use_.Sensed, sensor); }

    void DetectStack();
    Steering TourWaypoints();
    Steering Chase();
    Steering PullUpBeside(const engine::Body& quarry);
    bool CanDropPassengers() const;
    float SteerTowards(Vec3 direction) const;
    Steering ProceedSensors(float steer, float shouldBeSpeed) const;
    Steering ProceedStack(Steering steering);
    void Apply(Steering steering);

    /// What one drive holds, and none passes on to the next.
    struct Use {
        Autopilot::Tactic Tactic = Autopilot::Tactic::Chase;
        bool IsWorking = false;
        std::vector<Vec3> Waypoints;
        int WaypointIndex = 0;
        float LastTimeSetDestination = -engine::kInfinity;  ///< game seconds

        Ref<engine::Body> Body;
        Ref<DrivableVehicle> Vehicle;
        AiWheels Wheels;
        Ref<HitEntity> Driver;  ///< who got out

        float Speed = 0;             ///< m/s, forward
        float CruiseVel = 20;        ///< km/h
        std::vector<Sensor> Sensed;  ///< since the last step

        bool IsStacked = false;
        float StackTimer = 0;  ///< seconds: counts up while crawling, and down through the manoeuvre that follows
        float StackSteerSign = 0;
        float ExitBlockTime = 0;  ///< seconds until the door is tried again
    };

    Ref<engine::SoundSource> engineAudioSource;
    std::map<Sensor, Ref<engine::BoxCollider>> sensors;
    static constexpr float kSensorUpdatePeriod = 0.5f;  ///< seconds
    SlowUpdateProc slowUpdateProc{[this] { UpdateSensors(); }, kSensorUpdatePeriod};
    Use use_;
};

}  // namespace game
