#include "game/traffic/traffic_driver.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/world/sectors/sector_manager.h"
#include "game/world/sound/point_sound_manager.h"

namespace game {
namespace {

constexpr char kPseudoObstaclesLayerName[] = "TrafficPseudoObstacles";

constexpr int kLeastCruisePercent = 20;    ///< of the car's top speed
constexpr int kCruisePercentLimit = 40;    ///< never reached
constexpr float kSpeedLimitDistance = 30;  ///< metres from a point within which its limit holds
constexpr float kSpeedAccuracy = 0.1f;     ///< m/s
constexpr float kMinSpeedValue = 0.2f;     ///< the share of the cruise speed kept in the sharpest turn
constexpr float kAccelerationImitationRate = 0.4f;
constexpr float kOnBrakeForceRate = 3;

constexpr float kArrivalDistance = 3;        ///< metres
constexpr float kLineFollowAccuracy = 0.1f;  ///< lane widths
constexpr float kReturnToLineSpeed = 3;
constexpr float kOffLineSlowdown = 0.5f;

constexpr float kTriggerOffset = 0.51f;           ///< of its size, which keeps it off the ground and the car
constexpr float kCollideTriggerSpeedCoef = 1.2f;  ///< seconds of travel that the trigger reaches ahead
constexpr float kMinTriggerSize = 2;              ///< metres
constexpr float kStayTimeout = 0.3f;              ///< seconds
constexpr float kKlaxonTimeoutMin = 3;            ///< seconds
constexpr float kKlaxonTimeoutMax = 15;           ///< seconds

constexpr int kRouteChoices = 8;  ///< after which it turns left all the same
constexpr float kLeftTurnSine = 0.5f;
constexpr float kOncomingCosine = -0.5f;
constexpr float kOncomingDistance = 45;  ///< metres from the junction
constexpr float kJunctionRadius = 10;    ///< metres

constexpr int kLargestStandoff = 6;      ///< cars
constexpr float kGiveWayChance = 0.25f;  ///< at each slow update
constexpr float kBackUpTime = 1.5f;      ///< seconds
constexpr float kBackUpSpeed = 1.5f;     ///< m/s

constexpr float kMinPitch = 0.35f;
constexpr float kMaxPitch = 1.1f;
constexpr float kCalculateStartSpeedTime = 1;  ///< seconds
constexpr float kSpawnGrace = 2;               ///< seconds

}  // namespace

ENGINE_TYPE(TrafficDriver);

void TrafficDriver::Describe(Description<TrafficDriver>& type) {
    type.Field("EngineAudioSource", &TrafficDriver::EngineAudioSource);
}

void TrafficDriver::Init(Ref<RoadMap> map, engine::Body& rb, const Object& initialPoint, const RoadMapPoint& from,
                         const RoadMapPoint& to, int lane) {
    m_Map = map;
    fromPoint = &from;
    toPoint = &to;
    line = lane;
    lane_ = TrafficManager::Instance()->CalcTargetPoint(*m_Map, from, to, line);
    initPoint = from.Point;
    initTime = Time::SinceSceneLoad();

    IsControlled = true;
    speed = 0;
    accelerationImitation = 1;
    onBrakeForceMultiplier = kOnBrakeForceMultiplier;
    roadBlocked = false;
    stayTimeout = klaxonTimeout = 0;
    backUpUntil_ = 0;
    waitsFor_ = lastVehicle = nullptr;
    pseudoObsacleObject = nullptr;

    Host().SetPose(initialPoint.Position(), initialPoint.Rotation());
    trigger = Host().Get<engine::BoxCollider>();
    trigger->SetCenter(trigger->Size().WithX(0) * kTriggerOffset);
    TakeOver(rb);
    StartRoutine(CalculateSpeedForwardVehicles(kCalculateStartSpeedTime));
}

void TrafficDriver::TakeOver(engine::Body& rb) {
    RootBody = rb;
    drivableVehicle = rb.Host().Get<DrivableVehicle>();
    drivableVehicle->ConstraintsSetup(true);
    wheels_ = AiWheels(*drivableVehicle);
    cruiseVel = RandomCruiseSpeed(*drivableVehicle, kLeastCruisePercent, kCruisePercentLimit);
    if (EngineAudioSource) StartEngineSound(*EngineAudioSource, *drivableVehicle);
}

/// Has the car join the flow: at the pace of a car just ahead, at rest before an obstacle, or else at cruise speed.
Routine TrafficDriver::CalculateSpeedForwardVehicles(float calculateTime) {
    calculateStartSpeed = true;
    std::optional<Vec3> velocity;
    for (; calculateTime > 0 && !velocity; calculateTime -= Time::Delta()) {
        co_await engine::FrameEnd();
        if (lastVehicle && lastVehicle->Host().Forward() == RootBody->Host().Forward()) {
            velocity = lastVehicle->MainRigidbody()->Velocity();
        } else if (pseudoObsacleObject) {
            velocity = Vec3::Zero();
        }
    }
    RootBody->SetVelocity(velocity.value_or((lane_.End - lane_.Start).Normalized() * CalcCurrentCruiseVel()));
    calculateStartSpeed = false;
}

void TrafficDriver::DeInit() {
    StopRoutines();
    if (EngineAudioSource) EngineAudioSource->SetClip(nullptr);
    if (RootBody) wheels_.SetMotorTorque(0);
    IsControlled = false;
    RootBody = nullptr;
}

void TrafficDriver::DisableControll() {
    IsControlled = false;
    wheels_.SetMotorTorque(0);
    wheels_.SetBrakeTorque(drivableVehicle->VehicleSpecificPrefab->BrakeTorque);
}

void TrafficDriver::DestroyVehicle() {
    TrafficManager::Instance()->TrafficVehicleOutOfRange(*drivableVehicle);
}

void TrafficDriver::OnTriggerStay(engine::Collider& other) {
    if (!IsControlled) return;
    stayTimeout = kStayTimeout;
    roadBlocked = true;
    Object& met = other.Host();
    const Ref<DrivableVehicle> vehicle = met.FindInParents<DrivableVehicle>();
    if (vehicle) waitsFor_ = vehicle;
    if (!calculateStartSpeed) return;
    lastVehicle = vehicle;
    pseudoObsacleObject = met.Layer() == engine::Layers::Index(kPseudoObstaclesLayerName) ? &met : nullptr;
}

void TrafficDriver::OnFrame() {
    if (!IsControlled || !RootBody || !drivableVehicle->OnGround) return;
    Klaxon();
    CountDownBlock();

    const Course course = FollowLane();
    speed = Dot(RootBody->Velocity(), RootBody->Host().Forward());
    const float cruise = CalcCurrentCruiseVel() * std::max(std::abs(course.Alignment), kMinSpeedValue);
    Throttle(Time::Now() < backUpUntil_ ? -kBackUpSpeed : cruise);
    ProceedEnginePitchSound();
    Steer(course.Direction);
    drivableVehicle->ApplyStabilization(Time::Delta() * kStabilizationForce);
    slowUpdateProc.ProceedOnFixedUpdate();
}

void TrafficDriver::Klaxon() {
    klaxonTimeout = roadBlocked ? klaxonTimeout - Time::Delta() : kKlaxonTimeoutMin;
    if (klaxonTimeout >= 0) return;
    klaxonTimeout = Random().Range(kKlaxonTimeoutMin, kKlaxonTimeoutMax);
    PointSoundManager::Instance()->PlaySoundAtPoint(Host().Position(), TypeOfSound::Klaxon);
}

void TrafficDriver::CountDownBlock() {
    if (stayTimeout <= 0) {
        roadBlocked = false;
        waitsFor_ = nullptr;
    }
    stayTimeout = std::max(stayTimeout - Time::Delta(), 0.0f);
}

/// Left turns across other cars are what locks a junction, so it thinks again about those.
void TrafficDriver::TakeNextLane() {
    const RoadMapPoint& behind = *fromPoint;
    const RoadMapPoint& here = *toPoint;
    const Vec3 heading = (here.Point - behind.Point).Normalized();
    const bool avoidsLeft = here.IsJunction() && MeetsTrafficAt(here.Point, heading);
    for (int choice = 0; choice < kRouteChoices; ++choice) {
        fromPoint = &behind;
        toPoint = &here;
        TrafficManager::GetNextRoute(*m_Map, fromPoint, toPoint, line);
        const float leftwards = Dot((toPoint->Point - here.Point).Normalized(), Cross(heading, Vec3::Up()));
        if (!avoidsLeft || leftwards < kLeftTurnSine) break;
    }
    lane_ = TrafficManager::Instance()->CalcTargetPoint(*m_Map, *fromPoint, *toPoint, line);
}

/// Whether another car is in the junction, or comes towards it from the other side.
bool TrafficDriver::MeetsTrafficAt(Vec3 junction, Vec3 heading) const {
    return std::ranges::any_of(TrafficManager::Instance()->SpawnedVehicles(), [&](Ref<DrivableVehicle> other) {
        if (!other || other == drivableVehicle) return false;
        const bool isOncoming = Dot(other->Host().Forward(), heading) < kOncomingCosine;
        return Distance(other->Host().Position(), junction) < (isOncoming ? kOncomingDistance : kJunctionRadius);
    });
}

TrafficDriver::Course TrafficDriver::FollowLane() {
    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    const Object& car = RootBody->Host();
    if (Distance(lane_.End, car.Position()) < kArrivalDistance) TakeNextLane();

    const Vec3 along = (lane_.End - lane_.Start).Normalized();
    const Vec3 toEnd = lane_.End - car.Position();
    const Vec3 heading = toEnd.Normalized();
    const float alignment = Dot(heading, car.Forward());
    if (Cross(toEnd, along).Length() <= traffic->RoadLineSize * kLineFollowAccuracy) return {heading, alignment};

    const Vec3 across = Cross(along, Vec3::Up());
    return {(heading + across * (kReturnToLineSpeed * Dot(across, heading))).Normalized(),
            alignment * kOffLineSlowdown};
}

float TrafficDriver::CalcCurrentCruiseVel() const {
    if (roadBlocked) return 0;
    const bool isLimited = Distance(RootBody->Host().Position(), toPoint->Point) < kSpeedLimitDistance;
    return (isLimited ? std::min(cruiseVel, toPoint->SpeedLimit) : cruiseVel) / kKmhPerMetreASecond;
}

void TrafficDriver::Throttle(float desiredSpeed) {
    const float delta = Time::Delta();
    const float throttle = std::abs(desiredSpeed - speed) <= kSpeedAccuracy ? 0 : engine::Sign(desiredSpeed - speed);
    const bool braking = engine::Sign(throttle) != engine::Sign(speed);
    accelerationImitation =
        desiredSpeed == 0 ? 0 : engine::Lerp(accelerationImitation, 1.0f, delta * kAccelerationImitationRate);
    onBrakeForceMultiplier =
        braking ? engine::Lerp(onBrakeForceMultiplier, kOnBrakeForceMultiplier, delta * kOnBrakeForceRate) : 0;

    const VehicleSpecific& model = *drivableVehicle->VehicleSpecificPrefab;
    const float effort = throttle * delta * (braking ? onBrakeForceMultiplier : accelerationImitation);
    RootBody->AddLocalForce(Vec3::Forward() * (effort * static_cast<float>(model.PullForce)));
    wheels_.SetMotorTorque(throttle * delta * accelerationImitation * static_cast<float>(model.EngineTorque));
}

void TrafficDriver::Steer(Vec3 direction) {
    const VehicleSpecific& model = *drivableVehicle->VehicleSpecificPrefab;
    const float steer = RootBody->Host().DirectionToLocal(direction).Normalized().x;
    RootBody->AddLocalTorque(Vec3::Up() *
                             (engine::Sign(speed) * steer * static_cast<float>(model.RotateForce) * Time::Delta()));
    if (!wheels_.CanSteer()) return;
    const float angle = steer * static_cast<float>(model.SteerMaxAngle) * SteeringLeftAt(speed, *drivableVehicle);
    drivableVehicle->SteerStabilization(angle);
    wheels_.SetSteerAngle(angle);
}

void TrafficDriver::ProceedEnginePitchSound() {
    if (!EngineAudioSource) return;
    const float pitch = std::clamp(accelerationImitation + kMinPitch, kMinPitch, kMaxPitch);
    EngineAudioSource->Pitch = engine::Lerp(EngineAudioSource->Pitch, pitch, Time::Delta());
}

void TrafficDriver::SlowUpdate() {
    // A car that is about to set off looks as far ahead as it will need to at once.
    const float pace = calculateStartSpeed ? cruiseVel / kKmhPerMetreASecond : std::abs(speed);
    ReachAhead(*trigger, std::max(pace * kCollideTriggerSpeedCoef, kMinTriggerSize));
    if (IsInStandoff() && Random().Chance(kGiveWayChance)) {
        backUpUntil_ = Time::Now() + kBackUpTime;
        accelerationImitation = 1;
    }
    if (IsOutOfRange()) DestroyVehicle();
}

/// Whether it waits for a car that, perhaps through others, waits for it. They would all stand there for ever.
bool TrafficDriver::IsInStandoff() const {
    const TrafficDriver* driver = this;
    for (int cars = 0; cars < kLargestStandoff; ++cars) {
        if (!driver || !driver->waitsFor_ || Time::Now() < driver->backUpUntil_) return false;
        driver = driver->waitsFor_->Host().FindInChildren<TrafficDriver>().Get();
        if (driver == this) return true;
    }
    return false;
}

bool TrafficDriver::IsOutOfRange() const {
    const Ref<SectorManager> sectors = SectorManager::Instance();
    const Vec3 position = RootBody->Host().Position();
    const bool isInGrace = Time::SinceSceneLoad() - initTime <= kSpawnGrace && sectors->IsInActiveSector(initPoint);
    return !sectors->IsInActiveSector(position) && !isInGrace &&
           !CameraManager::Instance()->IsInCameraFrustrum(position);
}

}  // namespace game
