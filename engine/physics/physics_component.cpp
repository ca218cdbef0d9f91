/*
 * Keeps the simulation informed of a component's changes and of its coming and going.
 */
#include "engine/physics/physics_component.h"

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/core/simulation.h"

namespace engine {

// The flag keeps a component from being noted twice for several writes. Writes to a component that
// is not live are dropped here; OnEnable marks it again.
void PhysicsComponent::MarkChanged() {
    if (changed_ || !IsLive()) return;
    changed_ = true;
    physics::Simulation::Get().NoteChange(*this);
}

bool PhysicsComponent::Accepts(bool valid, std::string_view what) const {
    if (!valid) Log::Error("{}: refused an impossible {}", Label(), what);
    return valid;
}

// A disabled body does not end the search, which goes on to the parents.
Ref<Body> PhysicsComponent::NearestBody() const {
    for (Ref<Object> object = Host(); object; object = object->Parent()) {
        if (const Ref<Body> body = object->Find<Body>(); body && body->IsEnabled()) return body;
    }
    return {};
}

PoseWatch PhysicsComponent::NeededPoseWatch() const {
    if (stage_ == Stage::Joints) return PoseWatch::Off;
    return IgnoresShownPoses() ? PoseWatch::AllButShown : PoseWatch::All;
}

// A watch that is off stays off, so this cannot switch on a disabled component.
void PhysicsComponent::RefreshPoseWatch() {
    if (WatchedPose() != PoseWatch::Off) WatchPose(NeededPoseWatch());
}

void PhysicsComponent::OnEnable() {
    WatchPose(NeededPoseWatch());
    MarkChanged();
}

// The watch goes off first, so a RefreshPoseWatch inside Withdraw, as in Wheel, leaves it off.
void PhysicsComponent::OnDisable() {
    WatchPose(PoseWatch::Off);
    Withdraw();
}

}  // namespace engine
