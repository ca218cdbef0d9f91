#pragma once

#include "game/core/ticking/slow_update_proc.h"
#include "game/vehicles/ai/ai_driving.h"
#include "game/vehicles/ai/traffic_seat.h"
#include "game/world/roads/road_map.h"

namespace engine {
class Body;
class BoxCollider;
class SoundSource;
}  // namespace engine

namespace game {

class DrivableVehicle;

/// Drives a civilian car along the lanes, and stops for whatever is in the trigger that it holds out in front.
class TrafficDriver : public Component, public ITrafficSeat {
public:
    Ref<engine::SoundSource> EngineAudioSource;
    bool IsControlled = true;

    /// Starts driving the car of that body on a lane of the map, whose points these are.
    void Init(Ref<RoadMap> map, engine::Body& rb, const Object& initialPoint, const RoadMapPoint& from,
              const RoadMapPoint& to, int lane);
    void DeInit();
    /// Lets go of the car and brakes.
    void DisableControll();
    void LeaveCar() override;
    void DestroyVehicle() override;

    bool IsRoadBlocked() const { return use_.RoadBlocked; }
    /// The speed that it aims at, in m/s.
    float CalcCurrentCruiseVel() const;

    static void Describe(Description<TrafficDriver>& type);

private:
    /// Where to head, and how well the car is lined up for it, from -1 to 1.
    struct Course {
        Vec3 Direction;
        float Alignment;
    };

    void OnFrame() override;
    void OnTriggerStay(engine::Collider& other) override;

    void TakeOver(engine::Body& rb);
    Routine CalculateSpeedForwardVehicles(float calculateTime);

    void Klaxon();
    void CountDownBlock();
    void TakeNextLane();
    bool MeetsTrafficAt(Vec3 junction, Vec3 heading) const;
    Course FollowLane();
    void Throttle(float desiredSpeed);
    void Steer(Vec3 direction);
    void ProceedEnginePitchSound();

    void SlowUpdate();
    bool IsInStandoff() const;
    bool IsOutOfRange() const;

    /// What one drive holds, and none passes on to the next.
    struct Use {
        Ref<RoadMap> Map;
        const RoadMapPoint* From = nullptr;
        const RoadMapPoint* To = nullptr;
        int Line = 1;
        game::Lane Lane;
        Ref<engine::Body> Body;
        Ref<DrivableVehicle> Vehicle;
        AiWheels Wheels;
        float CruiseVel = 20;                                    ///< km/h
        float Speed = 0;                                         ///< m/s, forward
        float AccelerationImitation = 1;                         ///< 0..1: how far the driving force has built up
        float OnBrakeForceMultiplier = kOnBrakeForceMultiplier;  ///< how far the braking force has built up
        bool RoadBlocked = false;
        float StayTimeout = 0;    ///< seconds for which the road still counts as blocked
        float KlaxonTimeout = 0;  ///< seconds
        Ref<DrivableVehicle> WaitsFor;
        float BackUpUntil = 0;  ///< game seconds
        // What it met just after it was placed, which decides the speed that it sets off at.
        bool CalculatingStartSpeed = false;
        Ref<DrivableVehicle> LastVehicle;
        Ref<Object> PseudoObstacle;
        float InitTime = 0;  ///< seconds since the scene was loaded
        Vec3 InitPoint;
    };

    Ref<engine::BoxCollider> trigger;
    Use use_;
    static constexpr float kLookAheadPeriod = 0.5f;  ///< seconds
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, kLookAheadPeriod};
};

}  // namespace game
