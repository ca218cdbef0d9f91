#include "engine/physics/core/tyre.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/physics/core/broad_phase.h"
#include "engine/physics/core/solid.h"

namespace engine::physics {
namespace {

constexpr int kIterations = 6;
constexpr btScalar kWheelInertia = 1.5;  ///< kg·m²
constexpr btScalar kFreeSpinDrag = 0.5;  ///< share of its spin that a wheel in the air loses a second
constexpr btScalar kMaxSpin = 400;       ///< radians a second
/// A surface that leans further from the suspension's axis than this cosine is a wall, and carries nothing.
constexpr btScalar kFlattestWall = 0.3;
/// How many times stiffer than the spring the suspension is once it has no travel left.
constexpr btScalar kBumpStop = 8;
/// Room around the wheels' rays in the search for what lies under them, so that no rounding leaves anything out.
constexpr btScalar kReachMargin = 0.01;  ///< metres

/// The velocities of the solid being rolled, worked on apart from its body and written back once its tyres are done.
/// Nothing else moves the body meanwhile, and its mass, inertia and centre stay as they are through the step.
struct Motion {
    explicit Motion(const btRigidBody& rigid)
        : Linear(rigid.getLinearVelocity()),
          Angular(rigid.getAngularVelocity()),
          InverseMass(rigid.getInvMass()),
          InverseInertia(rigid.getInvInertiaTensorWorld()) {}

    btVector3 Linear;
    btVector3 Angular;
    btScalar InverseMass;
    btMatrix3x3 InverseInertia;
};

btScalar SpeedAlong(const Tyre::Row& row, const Motion& motion) {
    return row.Direction.dot(motion.Linear) + row.Arm.dot(motion.Angular) - row.GroundSpeed;
}

void Apply(const Tyre::Row& row, Motion& motion, btScalar impulse) {
    motion.Linear += row.Direction * (impulse * motion.InverseMass);
    motion.Angular += row.Turn * impulse;
}

void SetImpulse(Tyre::Row& row, Motion& motion, btScalar impulse) {
    Apply(row, motion, impulse - row.Impulse);
    row.Impulse = impulse;
}

/// Starts from the last step's impulse, which is what holds a parked car without creep.
void Aim(Tyre::Row& row, Motion& motion, const btVector3& direction, const btVector3& lever,
         const btVector3& groundVelocity) {
    row.Direction = direction;
    row.Arm = lever.cross(direction);
    row.Turn = motion.InverseInertia * row.Arm;
    row.Mass = 1 / (motion.InverseMass + row.Arm.dot(row.Turn));
    row.GroundSpeed = direction.dot(groundVelocity);
    Apply(row, motion, row.Impulse);
}

/// What holds for a tyre over all the iterations of a step.
struct TyreStep {
    btTransform Top;  ///< the suspension's pose in the world
    // Worked out once the tyre has found the ground.
    btScalar Push = 0;        ///< the spring's impulse over the step, at the squeeze found
    btScalar Resistance = 0;  ///< impulse lost per metre a second of squeezing
    btScalar Yield = 0;       ///< what the spring's missing impulse is divided by, for the give of the body
    btScalar SideGive = 0;    ///< speed across the tyre per unit of side impulse, before slip
    btScalar LeastDrive = 0;
    btScalar MostDrive = 0;
};

/// The ray along which a wheel hangs from `top`, its mount in the world.
Sweep RayFrom(const Tyre& tyre, const btTransform& top) {
    return {top.getOrigin(), -top.getBasis().getColumn(1), tyre.Travel + tyre.Radius};
}

/// What may lie under any of the solid's wheels.
void CollectGround(Solid& solid, std::span<const TyreStep> steps, const BroadPhase& scenery,
                   std::vector<const Volume*>& near) {
    btVector3 lowest(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    btVector3 highest = -lowest;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Sweep ray = RayFrom(*solid.Tyres[i], steps[i].Top);
        for (const btVector3& end : {ray.Origin, ray.Origin + ray.Direction * ray.Length}) {
            lowest.setMin(end);
            highest.setMax(end);
        }
    }
    const btVector3 margin(kReachMargin, kReachMargin, kReachMargin);
    scenery.CollectNear(
        btDbvtVolume::FromMM(lowest - margin, highest + margin),
        [&](const Volume& volume) { return !volume.IsTrigger && volume.Carrier != &solid; }, near, solid.Ground);
}

void FindGround(Tyre& tyre, const btTransform& top, const btRigidBody& rigid, Motion& motion) {
    const btVector3 up = top.getBasis().getColumn(1);
    const std::optional<Impact>& hit = tyre.Found;
    if (!hit || hit->Normal.dot(up) < kFlattestWall) return tyre.LeaveGround();
    tyre.Ground = *hit;

    const btVector3& normal = hit->Normal;
    const btVector3 axle = top.getBasis() * btVector3(std::cos(tyre.Steer), 0, -std::sin(tyre.Steer));
    const btVector3 forward = axle.cross(normal).normalized();
    const btVector3 lever = hit->Point - rigid.getCenterOfMassPosition();
    const btVector3 gripLever = lever - normal * (lever.dot(normal) * (1 - tyre.Leverage));
    Aim(tyre.Lift, motion, normal, lever, tyre.FoundVelocity);
    Aim(tyre.Forward, motion, forward, gripLever, tyre.FoundVelocity);
    Aim(tyre.Side, motion, normal.cross(forward), gripLever, tyre.FoundVelocity);
}

// The spring is solved for the speed at the end of the step, so no stiffness or mass can make it blow up.
void PrepareStep(const Tyre& tyre, btScalar seconds, TyreStep& step) {
    const btScalar squeeze = tyre.Travel + tyre.Radius - tyre.Ground->Distance;
    const btScalar force = tyre.Spring * (squeeze + kBumpStop * std::max(0.0, squeeze - tyre.Travel));
    step.Push = force * seconds;
    step.Resistance = (tyre.Damper + tyre.Spring * seconds) * seconds;
    step.Yield = 1 + step.Resistance / tyre.Lift.Mass;
    step.SideGive = 1 / tyre.Side.Mass;
    const btScalar drive = tyre.MotorTorque / tyre.Radius * seconds;
    const btScalar brake = tyre.BrakeTorque / tyre.Radius * seconds;
    step.LeastDrive = drive - brake;
    step.MostDrive = drive + brake;
}

void SolveSpring(Tyre& tyre, const TyreStep& step, Motion& motion) {
    const btScalar missing = step.Push - step.Resistance * SpeedAlong(tyre.Lift, motion) - tyre.Lift.Impulse;
    SetImpulse(tyre.Lift, motion, std::max(0.0, tyre.Lift.Impulse + missing / step.Yield));
}

// The tyre gives way in proportion to its rolling speed, so it corners with a slip angle and holds fast at rest.
void SolveSideGrip(Tyre& tyre, const TyreStep& step, Motion& motion) {
    const btScalar limit = tyre.Lift.Impulse * tyre.SideGrip;
    if (limit <= 0) return SetImpulse(tyre.Side, motion, 0);
    const btScalar give = tyre.PeakSlip * std::abs(SpeedAlong(tyre.Forward, motion)) / limit;
    const btScalar missing = -(SpeedAlong(tyre.Side, motion) + give * tyre.Side.Impulse) / (give + step.SideGive);
    SetImpulse(tyre.Side, motion, std::clamp(tyre.Side.Impulse + missing, -limit, limit));
}

void SolveDrive(Tyre& tyre, const TyreStep& step, Motion& motion) {
    const btScalar toStop = tyre.Forward.Impulse - SpeedAlong(tyre.Forward, motion) * tyre.Forward.Mass;
    const btScalar limit = tyre.Lift.Impulse * tyre.ForwardGrip;
    const btScalar wanted = std::clamp(toStop, step.LeastDrive, step.MostDrive);
    SetImpulse(tyre.Forward, motion, std::clamp(wanted, -limit, limit));
}

void UpdateSpin(Tyre& tyre, const Motion& motion, btScalar seconds) {
    if (tyre.Ground) {
        const btScalar gripTorque = tyre.Lift.Impulse / seconds * tyre.ForwardGrip * tyre.Radius;
        const bool locked = tyre.BrakeTorque > gripTorque + std::abs(tyre.MotorTorque);
        tyre.Spin = locked ? 0 : SpeedAlong(tyre.Forward, motion) / tyre.Radius;
    } else {
        const btScalar driven = tyre.Spin * (1 - kFreeSpinDrag * seconds) + tyre.MotorTorque / kWheelInertia * seconds;
        const btScalar braking = tyre.BrakeTorque / kWheelInertia * seconds;
        tyre.Spin = std::clamp(driven - std::clamp(driven, -braking, braking), -kMaxSpin, kMaxSpin);
    }
    tyre.Roll = std::fmod(tyre.Roll + tyre.Spin * seconds, SIMD_2_PI);
}

/// Kept from call to call so that a step allocates nothing for them; each call fills them afresh.
std::vector<TyreStep>& StepsOf(const Solid& solid) {
    thread_local std::vector<TyreStep> steps;
    steps.clear();
    for (const Tyre* tyre : solid.Tyres) steps.push_back({.Top = solid.Origin() * tyre->Mount});
    return steps;
}

}  // namespace

void Tyre::LeaveGround() {
    Ground.reset();
    Lift.Impulse = Forward.Impulse = Side.Impulse = 0;
}

btScalar Tyre::Drop(const btTransform& top) const {
    if (!Ground) return Travel;
    const btScalar facing = top.getBasis().getColumn(1).dot(Ground->Normal);
    if (facing < kFlattestWall) return Travel;
    return std::clamp((top.getOrigin() - Ground->Point).dot(Ground->Normal) / facing - Radius, 0.0, Travel);
}

void SeekGround(Solid& solid, const BroadPhase& scenery) {
    thread_local std::vector<const Volume*> near;
    const std::vector<TyreStep>& steps = StepsOf(solid);
    // The wheels lie close together, so one search of the trees serves them all.
    CollectGround(solid, steps, scenery, near);
    for (size_t t = 0; t < steps.size(); ++t) {
        Tyre& tyre = *solid.Tyres[t];
        const std::uint32_t layers = scenery.LayersMeeting(tyre.Layer);
        const auto hit = BroadPhase::CastFirstAmong(near, RayFrom(tyre, steps[t].Top),
                                                    [&](const Volume& volume) { return volume.IsOn(layers); });
        tyre.Found = hit;
        tyre.FoundOn = hit ? hit->Target->Carrier : nullptr;
        tyre.FoundVelocity.setZero();
    }
}

bool RestsOnMoving(const Solid& solid) {
    return std::ranges::any_of(solid.Tyres, [](const Tyre* tyre) { return IsDynamic(tyre->FoundOn); });
}

void RollTyres(Solid& solid, btScalar seconds) {
    std::vector<TyreStep>& steps = StepsOf(solid);
    const std::span<Tyre* const> tyres = solid.Tyres;
    btRigidBody& rigid = solid.Rigid();
    Motion motion(rigid);
    for (size_t t = 0; t < tyres.size(); ++t) {
        FindGround(*tyres[t], steps[t].Top, rigid, motion);
        if (tyres[t]->Ground) PrepareStep(*tyres[t], seconds, steps[t]);
    }
    for (int i = 0; i < kIterations; ++i) {
        for (size_t t = 0; t < tyres.size(); ++t) {
            if (!tyres[t]->Ground) continue;
            SolveSpring(*tyres[t], steps[t], motion);
            SolveSideGrip(*tyres[t], steps[t], motion);
            SolveDrive(*tyres[t], steps[t], motion);
        }
    }
    for (Tyre* tyre : solid.Tyres) UpdateSpin(*tyre, motion, seconds);
    rigid.setLinearVelocity(motion.Linear);
    rigid.setAngularVelocity(motion.Angular);
}

}  // namespace engine::physics
