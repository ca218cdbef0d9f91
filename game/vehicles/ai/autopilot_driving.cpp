// How the autopilot feels its way, steers and gets unstuck.
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/vehicles/ai/autopilot.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {
namespace {

using Sensor = CollisionTrigger::Sensor;

constexpr float kPullForce = 300'000;
constexpr float kEngineTorque = 10'000;
constexpr float kRotateForce = 10'000;
constexpr float kTankRotateFactor = 2000;
constexpr float kSteerMaxAngle = 60;  ///< degrees
constexpr float kSpeedAccuracy = 5;   ///< km/h off the wanted speed at which the throttle is full

constexpr float kCheckDistance = 10;           ///< metres within which a waypoint is reached
constexpr float kCheckChaseDistance = 2;       ///< metres
constexpr float kNavigatorToUseDistance = 30;  ///< metres beyond which the way to the quarry is planned
constexpr float kReplanTime = 1;               ///< seconds
constexpr float kTargetForwardShift = 5;       ///< metres ahead of the quarry that it aims at
constexpr float kTurnRoundSpeedShare = 0.1f;

constexpr float kMaxTargetVelocityToDrop = 5;  ///< km/h
constexpr float kMaxOwnVelocityToDrop = 5;     ///< m/s
constexpr float kExitBlockedCheckFreq = 2;     ///< seconds
constexpr float kWaterLookAhead = 50;          ///< metres

constexpr float kSensorSizeVelocityFactor = 0.6f;  ///< seconds of travel
constexpr float kMaxSensorVelocity = 50;           ///< m/s
constexpr float kPullingAwaySpeed = 5;             ///< m/s, less one for each metre between
constexpr float kObstacleSlowdown = 0.95f;
constexpr float kSwerve = 0.5f;

constexpr float kStackVelocity = 3;      ///< km/h
constexpr float kStackTimeToAction = 3;  ///< seconds
constexpr float kOneWayTime = 1;         ///< seconds

struct SensorReach {
    float expander;
    float shift;  ///< metres
};

constexpr float kFrontSensorStretch = 2;  ///< how much further than the others the front one reaches
constexpr float kBlockingSensorShift = 3;

SensorReach ReachOf(Sensor sensor) {
    if (sensor == Sensor::Front) return {kFrontSensorStretch, 0};
    return {1, sensor == Sensor::LeftBlocking || sensor == Sensor::RightBlocking ? kBlockingSensorShift : 0.0f};
}

/// The body of the player, or of what they drive.
Ref<engine::Body> Quarry() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    return interactions->IsDrivingAVehicle() ? interactions->LastDrivableVehicle->MainRigidbody()
                                             : interactions->Player()->MainRigidbody();
}

}  // namespace

void Autopilot::InitSensors() {
    const float width = use_.Vehicle->VehicleSpecificPrefab->MaxWidth;
    const float height = use_.Vehicle->VehicleSpecificPrefab->MaxHeight;
    const auto place = [&](Sensor sensor, float x, float boxWidth) {
        engine::BoxCollider& box = *sensors.at(sensor);
        box.SetSize({boxWidth, height, box.Size().z});
        box.SetCenter({x, height / 2, box.Center().z});
    };
    // The blockers keep their own width, and the other boxes share out the vehicle's. With a width
    // of 2 m and blockers of 0.4 m, the front box spans -0.5 to 0.5, the right one 0.5 to 1, and
    // the right blocker 1 to 1.4, just outside the body.
    const float blockerWidth = sensors.at(Sensor::RightBlocking)->Size().x;
    place(Sensor::Front, 0, width / 2);
    place(Sensor::Right, width * 3 / 8, width / 4);
    place(Sensor::Left, -width * 3 / 8, width / 4);
    place(Sensor::RightBlocking, (width + blockerWidth) / 2, blockerWidth);
    place(Sensor::LeftBlocking, -(width + blockerWidth) / 2, blockerWidth);
    UpdateSensors();
}

void Autopilot::UpdateSensors() {
    // At 20 m/s the travel is 20 * 0.6 = 12 metres: the front box reaches 24, the side boxes 12
    // and the blocking ones 12 + 3 = 15. From 50 m/s on the travel stays at 30.
    const float travel = std::min(std::abs(use_.Speed), kMaxSensorVelocity) * kSensorSizeVelocityFactor;
    for (const auto& [sensor, box] : sensors) {
        ReachAhead(*box, travel * ReachOf(sensor).expander + ReachOf(sensor).shift);
    }
}

void Autopilot::OnSensorStay(engine::Collider& otherCollider, Sensor sensor) {
    if (!use_.IsWorking) return;
    if (const Ref<engine::Body> other = otherCollider.AttachedBody()) {
        // What pulls away fast enough is no obstacle. At 3 m the bound is 5 - 3 = 2 m/s; at 10 m
        // it is -5, so even something closing in at 4 m/s is left out. A collider without a body
        // always counts.
        const float parting = Dot(other->Velocity() - use_.Body->Velocity(), use_.Body->Host().Forward());
        if (parting > kPullingAwaySpeed - Distance(other->Host().Position(), use_.Body->Host().Position())) return;
    }
    engine::AddUnique(use_.Sensed, sensor);
}

void Autopilot::OnStep() {
    if (!use_.IsWorking) return;
    if (use_.Vehicle->DeepInWater) return Halt();

    slowUpdateProc.ProceedOnFixedUpdate();
    use_.Speed = Dot(use_.Body->Velocity(), use_.Body->Host().Forward());
    DetectStack();
    const Steering steering = use_.Tactic == Tactic::Chase ? Chase() : TourWaypoints();
    // Chase may let the driver out, and that can end the drive and clear use_. If the vehicle is
    // still there but halted, it gets no more throttle, only the stabilizing force.
    if (!use_.Vehicle) return;
    if (use_.IsWorking) Apply(steering);
    use_.Vehicle->ApplyStabilization(Time::kStep * kStabilizationForce);
    // Contacts gather between steps and count for one step only; kept longer, an obstacle would
    // still be dodged after it was passed.
    use_.Sensed.clear();
}

void Autopilot::SetDestination(Vec3 point, float timeOut) {
    if (Time::Now() - use_.LastTimeSetDestination < timeOut) return;
    use_.LastTimeSetDestination = Time::Now();
    NavMeshAgent->SetDestination(point);
}

Autopilot::Steering Autopilot::TourWaypoints() {
    const Object& vehicle = use_.Body->Host();
    // The check for an empty route guards both At and a modulo by zero. After the last of four
    // waypoints, (3 + 1) % 4 leads back to 0.
    if (!use_.Waypoints.empty() &&
        Distance(vehicle.Position(), engine::At(use_.Waypoints, use_.WaypointIndex)) < kCheckDistance) {
        use_.WaypointIndex = (use_.WaypointIndex + 1) % engine::Count(use_.Waypoints);
        SetDestination(engine::At(use_.Waypoints, use_.WaypointIndex), 0);
    }
    return ProceedStack(ProceedSensors(SteerTowards(NavMeshAgent->DesiredVelocity()), use_.CruiseVel));
}

Autopilot::Steering Autopilot::Chase() {
    use_.ExitBlockTime = std::max(use_.ExitBlockTime - Time::Delta(), 0.0f);
    const engine::Body& quarry = *Quarry();
    const Vec3 position = use_.Body->Host().Position();
    const float distance = (quarry.Host().Position() - position).Flat().Length();
    if (distance < MaxDistanceToDrop && quarry.Velocity().Length() * kKmhPerMetreASecond < kMaxTargetVelocityToDrop) {
        return PullUpBeside(quarry);
    }

    const Vec3 aim = quarry.Host().Position() + quarry.Host().Forward() * kTargetForwardShift;
    Vec3 direction = aim - position;
    // Nearby it heads straight for the aim; further off it follows the agent's path, planned
    // afresh at most once a second.
    if (distance > kNavigatorToUseDistance) {
        SetDestination(aim, kReplanTime);
        direction = NavMeshAgent->DesiredVelocity();
    }
    float wantedSpeed =
        Dot(direction, use_.Body->Host().Forward()) < 0 ? use_.CruiseVel * kTurnRoundSpeedShare : use_.CruiseVel;
    if (Distance(position.Flat(), aim) < kCheckChaseDistance) wantedSpeed = 0;
    return ProceedStack(ProceedSensors(SteerTowards(direction), wantedSpeed));
}

Autopilot::Steering Autopilot::PullUpBeside(const engine::Body& quarry) {
    if (use_.Speed < kMaxOwnVelocityToDrop && use_.ExitBlockTime <= 0) {
        // Set before the door is tried, so that a blocked door is tested once in two seconds and
        // not at each step.
        use_.ExitBlockTime = kExitBlockedCheckFreq;
        if (CanDropPassengers()) DropPassangers();
        // A robot's car goes back to its pool as the robot stands up out of it.
        if (!use_.Body) return {};
    }
    // The wanted speed of 0 brakes, while the steering lines the vehicle up with the quarry: the
    // same heading gives 0, one at right angles to the right gives 1. As ProceedStack is left out,
    // no reversing is done here.
    return ProceedSensors(use_.Body->Host().DirectionToLocal(quarry.Host().Forward()).x, 0);
}

bool Autopilot::CanDropPassengers() const {
    Vec3 offset;
    return use_.Vehicle->GetVehicleType() != VehicleType::Tank && !use_.Vehicle->DeepInWater &&
           !use_.Vehicle->IsDoorBlockedOffset(DropPassengersBlockingLayer, use_.Body->Host(), offset, true) &&
           NavMeshAgent->SampleAhead(kWaterLookAhead).Area != engine::NavArea::Water;
}

/// Full lock for a direction that lies behind.
float Autopilot::SteerTowards(Vec3 direction) const {
    // Once normalized, x serves as the steering: 0 for straight ahead, 0.5 for 30 degrees to the
    // right.
    const Vec3 local = use_.Body->Host().DirectionToLocal(direction).Normalized();
    return local.z < 0 ? engine::Sign(local.x) : local.x;
}

Autopilot::Steering Autopilot::ProceedSensors(float steer, float shouldBeSpeed) const {
    // The steering goes through unchanged, as ProceedStack takes the side for its manoeuvre from
    // it.
    if (use_.IsStacked) return {0, steer};
    if (Senses(Sensor::RightBlocking)) steer = std::min(steer, 0.0f);
    if (Senses(Sensor::LeftBlocking)) steer = std::max(steer, 0.0f);
    // Positive steers right, so something on the left adds 0.5 unless the right is blocked: 0.2
    // becomes 0.7. With both sides sensed and neither blocked, it swerves right.
    if (Senses(Sensor::Left) && !Senses(Sensor::RightBlocking)) {
        steer += kSwerve;
    } else if (Senses(Sensor::Right) && !Senses(Sensor::LeftBlocking)) {
        steer -= kSwerve;
    }
    const float present = use_.Speed * kKmhPerMetreASecond;
    // With something ahead it asks for 95% of its present speed: at 40 km/h that is 38, so the
    // throttle is (38 - 40) / 5 = -0.4. At a standstill it asks for 0 and stays, until DetectStack
    // sets off the manoeuvre.
    const float wanted = Senses(Sensor::Front) ? present * kObstacleSlowdown : shouldBeSpeed;
    return {std::clamp((wanted - present) / kSpeedAccuracy, -1.0f, 1.0f), std::clamp(steer, -1.0f, 1.0f)};
}

void Autopilot::DetectStack() {
    if (use_.IsStacked || use_.Body->Velocity().Length() * kKmhPerMetreASecond >= kStackVelocity) return;
    use_.StackTimer += Time::Delta();
    use_.IsStacked = use_.StackTimer > kStackTimeToAction;
}

/// While stuck it reverses against its last steering, and then pulls forward on the other lock.
Autopilot::Steering Autopilot::ProceedStack(Steering steering) {
    if (!use_.IsStacked) return steering;
    if (use_.StackTimer <= 0) {
        use_.IsStacked = false;
        use_.StackSteerSign = 0;
        return steering;
    }
    use_.StackTimer -= Time::Delta();
    // The side is settled once and then held, though the wanted steering may change as the vehicle
    // turns. If that was to the right, it reverses on left lock and then pulls forward on right
    // lock.
    if (use_.StackSteerSign == 0) use_.StackSteerSign = -engine::Sign(steering.Steer);
    // The timer runs down from just over 3 seconds, so about 2 go to reversing and the last one to
    // pulling forward.
    const bool pullsForward = use_.StackTimer <= kOneWayTime;
    return pullsForward ? Steering{1, -use_.StackSteerSign} : Steering{-1, use_.StackSteerSign};
}

void Autopilot::Apply(Steering steering) {
    const float push = steering.Throttle * Time::Delta();
    // Throttle against the direction of travel brakes with three times the force; at a standstill
    // the product is 0 and the plain force applies.
    const bool braking = steering.Throttle * use_.Speed < 0;
    use_.Body->AddLocalForce(Vec3::Forward() * (push * kPullForce * (braking ? kOnBrakeForceMultiplier : 1)));
    use_.Wheels.SetMotorTorque(push * kEngineTorque);

    const float turn = kRotateForce * (use_.Vehicle->GetVehicleType() == VehicleType::Tank ? kTankRotateFactor : 1);
    // In reverse the sign turns the torque round, as the nose of a reversing car swings the other
    // way.
    use_.Body->AddLocalTorque(Vec3::Up() * (engine::Sign(use_.Speed) * steering.Steer * turn * Time::Delta()));
    use_.Wheels.SetSteerAngle(steering.Steer * kSteerMaxAngle * SteeringLeftAt(use_.Speed, *use_.Vehicle));
}

}  // namespace game
