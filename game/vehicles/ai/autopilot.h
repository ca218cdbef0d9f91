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

    Ref<DrivableVehicle> Vehicle() const { return drivableVehicle; }
    Ref<engine::Body> Root() const { return rootBody; }
    Tactic CurrentTactic() const { return tactic; }
    bool IsWorking() const { return isWorking; }

    /// Stops for good, and lets the driver out.
    virtual void DropPassangers();
    virtual void DropedCopKillEvent() { DriverWasKilled = true; }
    /// Stops listening for the death of the driver who got out.
    virtual void ChangeDropedCopKillEvent();

    void OnSensorStay(engine::Collider& otherCollider, CollisionTrigger::Sensor sensor);
    /// Does nothing within `timeOut` seconds of the last one.
    void SetDestination(Vec3 point, float timeOut);

    static void Describe(Description<Autopilot>& type);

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
    void Halt();
    void LetOut(DummyDriver& driver);

    void InitSensors();
    void UpdateSensors();
    bool Senses(Sensor sensor) const { return engine::Contains(sensed_, sensor); }

    void DetectStack();
    Steering TourWaypoints();
    Steering Chase();
    Steering PullUpBeside(const engine::Body& quarry);
    bool CanDropPassengers() const;
    float SteerTowards(Vec3 direction) const;
    Steering ProceedSensors(float steer, float shouldBeSpeed) const;
    Steering ProceedStack(Steering steering);
    void Apply(Steering steering);

    Tactic tactic = Tactic::Chase;
    bool isWorking = false;
    std::vector<Vec3> waypoints;
    int waypointIndex = 0;
    float lastTimeSetDestination = 0;  ///< game seconds

    Ref<engine::Body> rootBody;
    Ref<DrivableVehicle> drivableVehicle;
    AiWheels wheels_;
    Ref<engine::SoundSource> engineAudioSource;
    Ref<HitEntity> instanceDriver;  ///< who got out

    float speed = 0;       ///< m/s, forward
    float cruiseVel = 20;  ///< km/h
    std::map<Sensor, Ref<engine::BoxCollider>> sensors;
    std::vector<Sensor> sensed_;                        ///< since the last step
    static constexpr float kSensorUpdatePeriod = 0.5f;  ///< seconds
    SlowUpdateProc slowUpdateProc{[this] { UpdateSensors(); }, kSensorUpdatePeriod};

    bool isStacked = false;
    float stackTimer = 0;  ///< seconds: counts up while crawling, and down through the manoeuvre that follows
    float stackSteerSign = 0;
    float exitBlockTime = 0;  ///< seconds until the door is tried again
};

}  // namespace game
