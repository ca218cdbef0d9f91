// A body's settings and pushes. How it keeps in step with its object is in body_sync.cpp.
#include "engine/physics/body.h"

#include "engine/physics/core/conversions.h"
#include "engine/physics/core/simulation.h"
#include "engine/physics/core/solid.h"
#include "engine/physics/core/volume.h"
#include "engine/reflect/description.h"
#include "engine/scene/time.h"

namespace engine {

using physics::FromBullet;
using physics::IsPositive;
using physics::IsSane;
using physics::Simulation;
using physics::ToBullet;

namespace {

// True for the kinds that are queued as impulses. A velocity change has queues of its own, except
// in AddForceAt.
bool ScalesWithMass(Push kind) {
    return kind == Push::Force || kind == Push::Impulse;
}

// Turns a force into the impulse it gives in one step: with a step of 0.02 s, 50 N would become 1
// N·s. The other kinds act at once and stay as they are.
btVector3 OverOneStep(Vec3 push, Push kind) {
    return ToBullet(push) * (kind == Push::Force ? Time::kStep : 1);
}

bool IsInertia(Vec3 inertia) {
    return IsPositive(inertia.x) && IsPositive(inertia.y) && IsPositive(inertia.z);
}

}  // namespace

ENGINE_TYPE(Body);

void Body::Describe(Description<Body>& type) {
    type.Field("Mass", &Body::mass_)
        .Field("Drag", &Body::drag_)
        .Field("AngularDrag", &Body::angularDrag_)
        .Field("MaxAngularSpeed", &Body::maxAngularSpeed_)
        .Field("UsesGravity", &Body::usesGravity_)
        .Field("Kinematic", &Body::kinematic_)
        .Field("RotationLock", &Body::rotationLock_)
        .Field("CenterOfMass", &Body::centerOfMass_)
        .Field("Inertia", &Body::inertia_)
        .Check(&Body::CheckContent);
}

// The fields above are bound straight to the members, so the tests in the setters do not cover
// values that arrive that way.
void Body::CheckContent() const {
    if (!IsPositive(mass_) || (inertia_ && !IsInertia(*inertia_))) throw Error("mass and inertia must be above 0");
}

// The solid exists from the start, so the setters can write to it before the body has joined a
// world.
Body::Body() : PhysicsComponent(Stage::Bodies), solid_(std::make_unique<physics::Solid>()) {
    solid_->Owner = this;
}

// Defined here because the header only declares Solid, and unique_ptr needs the whole type to
// delete it.
Body::~Body() = default;

void Body::SetMass(float kilograms) {
    if (!Accepts(IsPositive(kilograms), "mass")) return;
    mass_ = kilograms;
    // Does nothing while the solid is outside the world. Sync marks the mass again when it joins,
    // so an early change is not lost.
    MarkMassChanged();
}

void Body::SetDrag(float drag) {
    // A negative drag is stored as 0, not refused, unlike a negative angular speed. Member and
    // solid are written together and must stay equal.
    if (Accepts(IsSane(drag), "drag")) solid_->Drag = drag_ = std::max(drag, 0.0f);
}

void Body::SetAngularDrag(float drag) {
    if (Accepts(IsSane(drag), "angular drag")) solid_->AngularDrag = angularDrag_ = std::max(drag, 0.0f);
}

void Body::SetMaxAngularSpeed(float radiansPerSecond) {
    if (!Accepts(IsSane(radiansPerSecond) && radiansPerSecond >= 0, "angular speed")) return;
    solid_->MaxAngularSpeed = maxAngularSpeed_ = radiansPerSecond;
}

void Body::SetUsesGravity(bool uses) {
    if (uses == usesGravity_) return;
    solid_->UsesGravity = usesGravity_ = uses;
    WakeUp();
}

void Body::SetKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    // Sleep runs while the body still counts as dynamic. The two calls after the change need the
    // new flag: the pose watch depends on it, and UpdateMass gives a kinematic body a mass of 0.
    if (kinematic) Sleep();
    kinematic_ = kinematic;
    RefreshPoseWatch();
    MarkMassChanged();
}

void Body::SetRotationLock(engine::RotationLock lock) {
    if (lock == rotationLock_) return;
    rotationLock_ = lock;
    MarkMassChanged();
}

Vec3 Body::CenterOfMass() const {
    if (centerOfMass_) return *centerOfMass_;
    // A centre that was set is returned without this. The natural one belongs to the solid, which
    // a live body reads only after this call.
    if (IsLive()) Simulation::Current();
    return FromBullet(solid_->NaturalCentre());
}

Vec3 Body::WorldCenterOfMass() const {
    // The centre is in metres along the body's axes, so it is turned as a direction and added to
    // the position.
    return Host().Position() + Host().DirectionToWorld(CenterOfMass());
}

void Body::SetCenterOfMass(Vec3 center) {
    if (!Accepts(IsSane(center), "centre of mass")) return;
    // From now on the colliders no longer decide the centre, even if the one given is zero.
    centerOfMass_ = center;
    MarkMassChanged();
}

void Body::SetInertia(Vec3 inertia) {
    if (!Accepts(IsInertia(inertia), "inertia")) return;
    inertia_ = inertia;
    MarkMassChanged();
}

Vec3 Body::Velocity() const {
    return FromBullet(solid_->Rigid().getLinearVelocity());
}

void Body::SetVelocity(Vec3 velocity) {
    if (!Accepts(IsSane(velocity), "velocity") || kinematic_) return;
    solid_->Rigid().setLinearVelocity(ToBullet(velocity));
    // Stopping a sleeping body leaves it asleep.
    if (velocity != Vec3::Zero()) WakeUp();
}

Vec3 Body::AngularVelocity() const {
    return FromBullet(solid_->Rigid().getAngularVelocity());
}

void Body::SetAngularVelocity(Vec3 velocity) {
    if (!Accepts(IsSane(velocity), "angular velocity") || kinematic_) return;
    solid_->Rigid().setAngularVelocity(ToBullet(velocity));
    if (velocity != Vec3::Zero()) WakeUp();
}

// Also wakes the body, so call it only when a push is sure to follow. A zero push is turned down,
// so that code which pushes with nothing at every step does not keep the body awake.
bool Body::MayPush(Vec3 push) {
    if (!Accepts(IsSane(push), "force") || kinematic_ || push == Vec3::Zero()) return false;
    WakeUp();
    return true;
}

void Body::AddForce(Vec3 push, Push kind) {
    if (!MayPush(push)) return;
    physics::QueuedPushes& queued = solid_->Queued;
    (ScalesWithMass(kind) ? queued.Impulse : queued.VelocityChange) += OverOneStep(push, kind);
}

void Body::AddTorque(Vec3 push, Push kind) {
    if (!MayPush(push)) return;
    physics::QueuedPushes& queued = solid_->Queued;
    (ScalesWithMass(kind) ? queued.AngularImpulse : queued.AngularVelocityChange) += OverOneStep(push, kind);
}

void Body::AddLocalForce(Vec3 push, Push kind) {
    AddForce(Host().DirectionToWorld(push), kind);
}

void Body::AddLocalTorque(Vec3 push, Push kind) {
    AddTorque(Host().DirectionToWorld(push), kind);
}

void Body::AddForceAt(Vec3 push, Vec3 point, Push kind) {
    // The point is tested first, so a bad one does not wake the body.
    if (!Accepts(IsSane(point), "point of attack") || !MayPush(push)) return;
    // A velocity change is multiplied by the mass, so that one impulse can serve both the push and
    // the turn. For 2 kg and a change of 3 m/s it is 6 N·s; 0.5 m off the centre, at right angles,
    // that adds an angular impulse of 3.
    const btVector3 impulse = OverOneStep(push, kind) * (ScalesWithMass(kind) ? 1 : mass_);
    solid_->Queued.Impulse += impulse;
    solid_->Queued.AngularImpulse += ToBullet(point - WorldCenterOfMass()).cross(impulse);
}

void Body::AddRadialForce(float strength, Vec3 origin, float radius, float lift, Push kind) {
    if (!Accepts(IsSane(origin) && IsSane(radius) && IsSane(lift), "blast")) return;
    if (IsLive()) Simulation::Current();
    const Vec3 center = WorldCenterOfMass();
    // The centre is the fallback, for a body without solid volumes or one whose centre is the
    // closest point.
    Vec3 nearest = center;
    for (const physics::Volume* volume : solid_->Volumes) {
        if (volume->IsTrigger) continue;
        const Vec3 point = FromBullet(volume->Geometry.ClosestPoint(volume->Pose, ToBullet(origin)));
        if (DistanceSquared(point, origin) < DistanceSquared(nearest, origin)) nearest = point;
    }
    // With a radius of 8 m, a point 2 m away gets 0.75 of the strength. From 8 m on the share is
    // 0, and the push is dropped without waking the body.
    const float share = radius > 0 ? Clamp01(1 - Distance(nearest, origin) / radius) : 1;
    // The lift changes only the direction; the share was measured from the true origin.
    const Vec3 source = origin + Vec3::Down() * lift;
    AddForceAt((center - source).Normalized() * (strength * share), nearest, kind);
}

bool Body::IsSleeping() const {
    if (IsLive()) Simulation::Current();
    return !solid_->Awake;
}

void Body::Sleep() {
    if (IsLive()) {
        Simulation::Current().World.PutToSleep(*solid_);
    } else {
        // Without a world to go through, the solid is halted directly. SetKinematic relies on this
        // for an inactive body.
        solid_->Halt();
    }
}

void Body::WakeUp() {
    // Tests InWorld because a body joins the world only in Sync; until then there is nothing to
    // wake.
    if (solid_->InWorld) Simulation::Get().World.Wake(*solid_);
}

}  // namespace engine
