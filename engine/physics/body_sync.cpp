/*
 * Carries poses between an object's transform and its Bullet solid. Sync adds the solid to the
 * world, and later hands over what was written to the transform. RecordStep keeps the result of a
 * step, and Show puts a blend of the last two on the transform. Comparing the transform with
 * shown_ tells a written pose from one that Show put there. Mass changes are only noted, and
 * UpdateMass works them out later.
 */
#include "engine/base/checked.h"
#include "engine/physics/body.h"
#include "engine/physics/core/conversions.h"
#include "engine/physics/core/simulation.h"
#include "engine/physics/core/solid.h"
#include "engine/scene/time.h"

namespace engine {

using physics::FromBullet;
using physics::IsSame;
using physics::Simulation;
using physics::ToBullet;

namespace {

constexpr float kLongestNudge = 0.5f;  ///< metres

// Reads the lock as bits, X = 1, Y = 2 and Z = 4, so the order of the enumerators matters. XY is 3
// and gives (0, 0, 1): only turning about Z stays free.
btVector3 FreeAxes(RotationLock lock) {
    const auto free = [&](RotationLock axis) { return static_cast<int>(lock) & static_cast<int>(axis) ? 0.0 : 1.0; };
    return {free(RotationLock::X), free(RotationLock::Y), free(RotationLock::Z)};
}

int DepthOf(const Object& object) {
    return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0;
}

}  // namespace

void Body::OnEnable() {
    PhysicsComponent::OnEnable();
    // Parts below that were fixed, or on a body further up, now belong here.
    for (const Ref<PhysicsComponent>& part : Host().FindAllInChildren<PhysicsComponent>()) {
        if (part->stage_ != Stage::Bodies && (part->NearestBody() == this)) dependents_.push_back(part);
    }
    ReleaseDependents();
}

void Body::Withdraw() {
    // Volumes on this body point to its solid, so they go before it leaves the world.
    ReleaseDependents();
    solid_->Halt();
    if (solid_->InWorld) Simulation::Get().World.Remove(*solid_);
    inMotion_ = false;
    RefreshPoseWatch();
}

void Body::AddDependent(PhysicsComponent& part) {
    // Parts that are gone have left null references. A collider that withdraws stays listed, so it
    // may still be here when it joins again, and is then kept once.
    std::erase(dependents_, nullptr);
    AddUnique(dependents_, part);
}

void Body::ReleaseDependents() {
    // The list is emptied before the loop, so nothing a part does to it can disturb the iteration.
    for (const Ref<PhysicsComponent>& part : std::exchange(dependents_, {})) {
        if (!part) continue;
        part->Withdraw();
        part->MarkChanged();
    }
}

void Body::OnMoved() {
    // A dynamic body in motion ignores the moves that come from showing poses, which would
    // otherwise return as written ones.
    if (!inMotion_ || kinematic_ || !Simulation::Get().IsShowingPoses()) MarkChanged();
}

void Body::Sync() {
    depth_ = DepthOf(Host());
    if (solid_->InWorld) return TakeWrittenPose();

    const Pose pose{Host().Position(), Host().Rotation()};
    if (!Accepts(physics::IsSane(pose.Position) && IsFinite(pose.Rotation), "pose")) return;
    // All poses start equal, so the first blend does not come from an old place.
    previous_ = stepped_ = current_ = shown_ = pose;
    solid_->Drag = drag_;
    solid_->AngularDrag = angularDrag_;
    solid_->MaxAngularSpeed = maxAngularSpeed_;
    solid_->UsesGravity = usesGravity_;
    solid_->SetOrigin(ToBullet(pose.Position, pose.Rotation));
    Simulation::Get().World.Add(*solid_);
    // Must follow Add, since it ignores a solid outside the world.
    MarkMassChanged();
}

// Only what was written is taken over: turning a body between steps must not pull it back to its blended position.
void Body::TakeWrittenPose() {
    const Pose written{Host().Position(), Host().Rotation()};
    // If steps ended at x = 1 and x = 2 and 1.5 is shown, a body that is only turned still holds
    // 1.5. It has not shifted, and the solid stays at 2.
    const bool shifted = !IsSame(written.Position, shown_.Position);
    const bool turned = !IsSame(written.Rotation, shown_.Rotation);
    if (!shifted && !turned) return;
    if (!Accepts(physics::IsSane(written.Position) && IsFinite(written.Rotation), "pose")) return;

    btTransform origin = solid_->Origin();
    if (shifted) {
        origin.setOrigin(ToBullet(written.Position));
        current_.Position = written.Position;
    }
    if (turned) {
        origin.setRotation(ToBullet(written.Rotation));
        current_.Rotation = written.Rotation;
    }
    // A nudge made in a step is part of that step's motion, and is blended like the rest of it.
    if (!Time::InStep() || kinematic_ || Distance(written.Position, shown_.Position) > kLongestNudge) {
        // Moves the history along, so a jump shows at once. A nudge of 0.2 m within a step skips
        // this and changes only current_, so RecordStep still starts the blend from before it.
        if (shifted) previous_.Position = stepped_.Position = written.Position;
        if (turned) previous_.Rotation = stepped_.Rotation = written.Rotation;
    }
    shown_ = written;
    Simulation::Get().World.Teleport(*solid_, origin);
}

void Body::MarkMassChanged() {
    // One note is enough until UpdateMass clears the flag, however many settings change.
    if (massChanged_ || !solid_->InWorld) return;
    massChanged_ = true;
    Simulation::Get().NoteMassChange(*this);
}

void Body::UpdateMass() {
    massChanged_ = false;
    physics::MassLayout layout;
    layout.Centre = centerOfMass_ ? ToBullet(*centerOfMass_) : solid_->NaturalCentre();
    // The natural inertia is taken about the centre chosen just above, so the centre comes first.
    layout.Inertia = inertia_ ? ToBullet(*inertia_) : solid_->NaturalInertia(mass_, layout.Centre);
    physics::World& world = Simulation::Get().World;
    if (kinematic_) world.PutToSleep(*solid_);
    world.SetMass(*solid_, kinematic_ ? 0 : mass_, layout, FreeAxes(rotationLock_));
}

void Body::RecordStep() {
    inMotion_ = true;
    RefreshPoseWatch();
    // Takes stepped_, not current_, so that a nudge within the step is part of the blend.
    previous_ = stepped_;
    stepped_ = current_ = {FromBullet(solid_->Origin().getOrigin()), FromBullet(solid_->Origin().getRotation())};
}

void Body::Show(float fraction) {
    if (fraction < 1) {
        Host().ShowPose(Lerp(previous_.Position, current_.Position, fraction),
                        Lerp(previous_.Rotation, current_.Rotation, fraction));
    } else {
        Host().ShowPose(current_.Position, current_.Rotation);
    }
    // Read back from the transform, so that rounding there is not taken for a written pose.
    shown_ = {Host().Position(), Host().Rotation()};
}

}  // namespace engine
