/*
 * Drives a car along the lanes of a road map. Init sets the route, takes the car over and starts a
 * routine that finds its starting speed. From then on each frame on the ground follows the lane,
 * derives a wished speed from the alignment with it, and pushes and steers the body accordingly.
 * Trigger contacts mark the road as blocked for a short time, which the frames count down. The
 * slow update sizes that trigger, resolves standoffs and gives up cars that are out of range. What
 * belongs to one use is kept in use_.
 */
#include "game/traffic/traffic_driver.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/core/globals/layer_names.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/world/sectors/sector_manager.h"

namespace game {
namespace {

constexpr std::string_view kPseudoObstaclesLayerName = layer_names::kTrafficPseudoObstacles;

constexpr int kLeastCruisePercent = 20;    ///< of the car's top speed
constexpr int kCruisePercentLimit = 40;    ///< never reached
constexpr float kSpeedLimitDistance = 30;  ///< metres from a point within which its limit holds
constexpr float kSpeedAccuracy = 0.1f;     ///< m/s
constexpr float kMinSpeedValue = 0.2f;     ///< the share of the cruise speed kept in the sharpest turn
// Used as a rate per second by Lerp: starting from rest, the push reaches about a third of its
// full strength after one second.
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
// The sine of 30 degrees: exits that bear less than this to the left do not count as left turns.
constexpr float kLeftTurnSine = 0.5f;
// The cosine of 120 degrees: cars whose headings differ by more than that are oncoming.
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
    // Assigning the whole struct resets every field not named here, so timers, contacts and flags
    // of an earlier use are gone. From and To keep pointing at the caller's points, which have to
    // outlive the drive.
    use_ = {.Map = map,
            .From = &from,
            .To = &to,
            .Line = lane,
            .InitTime = Time::SinceSceneLoad(),
            .InitPoint = from.Point};
    use_.Lane = TrafficManager::Instance()->CalcTargetPoint(*use_.Map, from, to, use_.Line);
    IsControlled = true;

    Host().SetPose(initialPoint.Position(), initialPoint.Rotation());
    trigger = Host().Get<engine::BoxCollider>();
    // A trigger of size 2 by 2 by 10 is centred at (0, 1.02, 5.1), so it begins 0.02 above and 0.1
    // ahead of the driver's origin.
    trigger->SetCenter(trigger->Size().WithX(0) * kTriggerOffset);
    TakeOver(rb);
    // Started last, because the routine works on the body and lane that are set above.
    StartRoutine(CalculateSpeedForwardVehicles(kCalculateStartSpeedTime));
}

void TrafficDriver::TakeOver(engine::Body& rb) {
    use_.Body = rb;
    use_.Vehicle = rb.Host().Get<DrivableVehicle>();
    use_.Vehicle->ConstraintsSetup(true);
    use_.Wheels = AiWheels(*use_.Vehicle);
    use_.CruiseVel = RandomCruiseSpeed(*use_.Vehicle, kLeastCruisePercent, kCruisePercentLimit);
    if (EngineAudioSource) StartEngineSound(*EngineAudioSource, *use_.Vehicle);
}

/// Has the car join the flow: at the pace of a car just ahead, at rest before an obstacle, or else at cruise speed.
Routine TrafficDriver::CalculateSpeedForwardVehicles(float calculateTime) {
    // While this is set, trigger contacts also record the car or obstacle ahead, which the loop
    // below waits for.
    use_.CalculatingStartSpeed = true;
    std::optional<Vec3> velocity;
    for (; calculateTime > 0 && !velocity; calculateTime -= Time::Delta()) {
        co_await engine::FrameEnd();
        // A car that crosses or comes the other way does not set the pace.
        if (use_.LastVehicle && use_.LastVehicle->Host().Forward() == use_.Body->Host().Forward()) {
            velocity = use_.LastVehicle->MainRigidbody()->Velocity();
        } else if (use_.PseudoObstacle) {
            velocity = Vec3::Zero();
        }
    }
    // If nothing was recorded in time, the car sets off along its lane. The cruise speed is 0
    // while the road is blocked, so a contact of another kind still makes it start at rest.
    use_.Body->SetVelocity(velocity.value_or((use_.Lane.End - use_.Lane.Start).Normalized() * CalcCurrentCruiseVel()));
    use_.CalculatingStartSpeed = false;
}

void TrafficDriver::DeInit() {
    // Stopped before the body is let go, since the starting routine would otherwise wake up and
    // use it.
    StopRoutines();
    if (EngineAudioSource) EngineAudioSource->SetClip(nullptr);
    // The motor keeps its last torque until told otherwise. The test lets this run again after the
    // body has been dropped.
    if (use_.Body) use_.Wheels.SetMotorTorque(0);
    IsControlled = false;
    use_.Body = nullptr;
}

// Leaves the car braked where it is. The body stays set, but frames and contacts are ignored from
// here on, so nothing in this class releases the brakes.
void TrafficDriver::DisableControll() {
    IsControlled = false;
    use_.Wheels.SetMotorTorque(0);
    use_.Wheels.SetBrakeTorque(use_.Vehicle->VehicleSpecificPrefab->BrakeTorque);
}

void TrafficDriver::LeaveCar() {
    PoolManager::Instance()->ReturnToPool(this);
}

void TrafficDriver::DestroyVehicle() {
    TrafficManager::Instance()->TrafficVehicleOutOfRange(*use_.Vehicle);
}

void TrafficDriver::OnTriggerStay(engine::Collider& other) {
    if (!IsControlled) return;
    // Each contact restarts the countdown, so the block outlasts the last one by about 0.3 seconds
    // of driven frames.
    use_.StayTimeout = kStayTimeout;
    use_.RoadBlocked = true;
    Object& met = other.Host();
    const Ref<DrivableVehicle> vehicle = met.FindInParents<DrivableVehicle>();
    // A contact with something other than a vehicle blocks the road, but leaves the car waited for
    // as it was.
    if (vehicle) use_.WaitsFor = vehicle;
    if (!use_.CalculatingStartSpeed) return;
    use_.LastVehicle = vehicle;
    use_.PseudoObstacle = met.Layer() == engine::Layers::Index(kPseudoObstaclesLayerName) ? &met : nullptr;
}

void TrafficDriver::OnFrame() {
    // In the air nothing below runs, so the block is not counted down and the range is not checked
    // either.
    if (!IsControlled || !use_.Body || !use_.Vehicle->OnGround) return;
    Klaxon();
    CountDownBlock();

    const Course course = FollowLane();
    use_.Speed = Dot(use_.Body->Velocity(), use_.Body->Host().Forward());
    // The worse the car points along its course, the slower it goes: at a cruise speed of 10 and
    // an alignment of 0.5 it wants 5, and at 0.1 it still wants 2.
    const float cruise = CalcCurrentCruiseVel() * std::max(std::abs(course.Alignment), kMinSpeedValue);
    // Backing up goes before the cruise speed, which is 0 for a car that is blocked.
    Throttle(Time::Now() < use_.BackUpUntil ? -kBackUpSpeed : cruise);
    ProceedEnginePitchSound();
    Steer(course.Direction);
    use_.Vehicle->ApplyStabilization(Time::Delta() * kStabilizationForce);
    slowUpdateProc.ProceedOnFixedUpdate();
}

void TrafficDriver::Klaxon() {
    // A free road winds the timer back to 3 seconds, so the first horn comes after 3 seconds of
    // waiting and later ones at random gaps of 3 to 15.
    use_.KlaxonTimeout = use_.RoadBlocked ? use_.KlaxonTimeout - Time::Delta() : kKlaxonTimeoutMin;
    if (use_.KlaxonTimeout >= 0) return;
    use_.KlaxonTimeout = Random().Range(kKlaxonTimeoutMin, kKlaxonTimeoutMax);
    PointSoundManager::Instance()->PlaySoundAtPoint(Host().Position(), TypeOfSound::Klaxon);
}

void TrafficDriver::CountDownBlock() {
    if (use_.StayTimeout <= 0) {
        use_.RoadBlocked = false;
        use_.WaitsFor = nullptr;
    }
    use_.StayTimeout = std::max(use_.StayTimeout - Time::Delta(), 0.0f);
}

/// Left turns across other cars are what locks a junction, so it thinks again about those.
void TrafficDriver::TakeNextLane() {
    // Kept aside because the route choice below replaces both ends, and each new try must begin
    // from the same stretch of road.
    const RoadMapPoint& behind = *use_.From;
    const RoadMapPoint& here = *use_.To;
    const Vec3 heading = (here.Point - behind.Point).Normalized();
    const bool avoidsLeft = here.IsJunction() && MeetsTrafficAt(here.Point, heading);
    for (int choice = 0; choice < kRouteChoices; ++choice) {
        use_.From = &behind;
        use_.To = &here;
        TrafficManager::GetNextRoute(*use_.Map, use_.From, use_.To, use_.Line);
        const float leftwards = Dot((use_.To->Point - here.Point).Normalized(), Cross(heading, Vec3::Up()));
        // The first exit that is no left turn is taken, or the first of any kind when there is no
        // need to avoid one. If all eight tries go left, the last one stands.
        if (!avoidsLeft || leftwards < kLeftTurnSine) break;
    }
    use_.Lane = TrafficManager::Instance()->CalcTargetPoint(*use_.Map, *use_.From, *use_.To, use_.Line);
}

/// Whether another car is in the junction, or comes towards it from the other side.
bool TrafficDriver::MeetsTrafficAt(Vec3 junction, Vec3 heading) const {
    return std::ranges::any_of(TrafficManager::Instance()->SpawnedVehicles(), [&](Ref<DrivableVehicle> other) {
        // The list may hold empty entries, and holds this car too, which would otherwise always
        // block its own turn.
        if (!other || other == use_.Vehicle) return false;
        const bool isOncoming = Dot(other->Host().Forward(), heading) < kOncomingCosine;
        return Distance(other->Host().Position(), junction) < (isOncoming ? kOncomingDistance : kJunctionRadius);
    });
}

TrafficDriver::Course TrafficDriver::FollowLane() {
    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    const Object& car = use_.Body->Host();
    // The next lane is taken before the course is worked out, so the values below already refer to
    // it.
    if (Distance(use_.Lane.End, car.Position()) < kArrivalDistance) TakeNextLane();

    const Vec3 along = (use_.Lane.End - use_.Lane.Start).Normalized();
    const Vec3 toEnd = use_.Lane.End - car.Position();
    const Vec3 heading = toEnd.Normalized();
    const float alignment = Dot(heading, car.Forward());
    // As `along` has length 1, the length of this product is the car's sideways distance from the
    // lane's line. With lanes 4 metres wide, up to 0.4 metres counts as being on it.
    if (Cross(toEnd, along).Length() <= traffic->RoadLineSize * kLineFollowAccuracy) return {heading, alignment};

    const Vec3 across = Cross(along, Vec3::Up());
    // The sideways part of the heading is added three more times. On a level lane that makes it
    // four times as strong, so the car returns to the line well before the lane's end.
    return {(heading + across * (kReturnToLineSpeed * Dot(across, heading))).Normalized(),
            alignment * kOffLineSlowdown};
}

float TrafficDriver::CalcCurrentCruiseVel() const {
    if (use_.RoadBlocked) return 0;
    // Only the point ahead counts. Once the next lane is taken, To is a new point, and the limit
    // of the one passed no longer holds.
    const bool isLimited = Distance(use_.Body->Host().Position(), use_.To->Point) < kSpeedLimitDistance;
    return (isLimited ? std::min(use_.CruiseVel, use_.To->SpeedLimit) : use_.CruiseVel) / kKmhPerMetreASecond;
}

void TrafficDriver::Throttle(float desiredSpeed) {
    const float delta = Time::Delta();
    const float throttle =
        std::abs(desiredSpeed - use_.Speed) <= kSpeedAccuracy ? 0 : engine::Sign(desiredSpeed - use_.Speed);
    // Braking means pushing against the motion. At speed 10 with 5 desired, the throttle is -1 and
    // brakes; at speed -1 with -1.5 desired, it is also -1 but speeds up the reversing.
    const bool braking = engine::Sign(throttle) != engine::Sign(use_.Speed);
    // The push builds up gradually and falls to 0 at once when the car is to stop, so each start
    // is gentle again.
    use_.AccelerationImitation =
        desiredSpeed == 0 ? 0 : engine::Lerp(use_.AccelerationImitation, 1.0f, delta * kAccelerationImitationRate);
    use_.OnBrakeForceMultiplier =
        braking ? engine::Lerp(use_.OnBrakeForceMultiplier, kOnBrakeForceMultiplier, delta * kOnBrakeForceRate) : 0;

    const VehicleSpecific& model = *use_.Vehicle->VehicleSpecificPrefab;
    const float effort = throttle * delta * (braking ? use_.OnBrakeForceMultiplier : use_.AccelerationImitation);
    use_.Body->AddLocalForce(Vec3::Forward() * (effort * static_cast<float>(model.PullForce)));
    use_.Wheels.SetMotorTorque(throttle * delta * use_.AccelerationImitation * static_cast<float>(model.EngineTorque));
}

void TrafficDriver::Steer(Vec3 direction) {
    const VehicleSpecific& model = *use_.Vehicle->VehicleSpecificPrefab;
    // The sideways part of the unit direction in the car's own space: 0 for straight ahead, and
    // 0.5 for a course 30 degrees to one side.
    const float steer = use_.Body->Host().DirectionToLocal(direction).Normalized().x;
    // Turned round with the sign of the speed, as a car in reverse swings the other way. The body
    // is turned even if the wheels cannot steer.
    use_.Body->AddLocalTorque(
        Vec3::Up() * (engine::Sign(use_.Speed) * steer * static_cast<float>(model.RotateForce) * Time::Delta()));
    if (!use_.Wheels.CanSteer()) return;
    const float angle = steer * static_cast<float>(model.SteerMaxAngle) * SteeringLeftAt(use_.Speed, *use_.Vehicle);
    use_.Vehicle->SteerStabilization(angle);
    use_.Wheels.SetSteerAngle(angle);
}

void TrafficDriver::ProceedEnginePitchSound() {
    if (!EngineAudioSource) return;
    // The pitch follows the push and not the speed: a push of 0.5 aims at 0.85, and a full one is
    // held at 1.1.
    const float pitch = std::clamp(use_.AccelerationImitation + kMinPitch, kMinPitch, kMaxPitch);
    EngineAudioSource->Pitch = engine::Lerp(EngineAudioSource->Pitch, pitch, Time::Delta());
}

void TrafficDriver::SlowUpdate() {
    // A car that is about to set off looks as far ahead as it will need to at once.
    const float pace = use_.CalculatingStartSpeed ? use_.CruiseVel / kKmhPerMetreASecond : std::abs(use_.Speed);
    // At 10 metres a second the trigger reaches 12 metres ahead; a car at rest keeps 2, so it
    // still notices what stands before it.
    ReachAhead(*trigger, std::max(pace * kCollideTriggerSpeedCoef, kMinTriggerSize));
    // Leaving it to chance makes it unlikely that all cars back up together. Once one does, a
    // chain that leads through it no longer counts as a standoff.
    if (IsInStandoff() && Random().Chance(kGiveWayChance)) {
        use_.BackUpUntil = Time::Now() + kBackUpTime;
        // Waiting has brought the push to 0, and building it up again would reach less than half
        // strength within the 1.5 seconds of backing up.
        use_.AccelerationImitation = 1;
    }
    if (IsOutOfRange()) DestroyVehicle();
}

/// Whether it waits for a car that, perhaps through others, waits for it. They would all stand there for ever.
bool TrafficDriver::IsInStandoff() const {
    const TrafficDriver* driver = this;
    // The limit also ends the walk when the chain runs into a ring of other cars that does not
    // include this one.
    for (int cars = 0; cars < kLargestStandoff; ++cars) {
        if (!driver || !driver->use_.WaitsFor || Time::Now() < driver->use_.BackUpUntil) return false;
        // A car without a traffic driver gives null here, and the next round then reports no
        // standoff. If A waits for B and B for A, the second step arrives back at A.
        driver = driver->use_.WaitsFor->Host().FindInChildren<TrafficDriver>().Get();
        if (driver == this) return true;
    }
    return false;
}

bool TrafficDriver::IsOutOfRange() const {
    const Ref<SectorManager> sectors = SectorManager::Instance();
    const Vec3 position = use_.Body->Host().Position();
    // A car that was placed in an active sector gets 2 seconds in which leaving it does not count.
    const bool isInGrace =
        Time::SinceSceneLoad() - use_.InitTime <= kSpawnGrace && sectors->IsInActiveSector(use_.InitPoint);
    // A car is given up only when it is outside the active sectors, past its grace and out of the
    // camera's view.
    return !sectors->IsInActiveSector(position) && !isInGrace &&
           !CameraManager::Instance()->IsInCameraFrustrum(position);
}

}  // namespace game
