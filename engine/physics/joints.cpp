/*
 * Builds links in the simulated world out of joint components. Sync checks the bodies, works out
 * the link's two frames from where the solids stand at that moment, lets the subclass fill in the
 * freedom through SetFreedom, and adds the link. While link_ is set Sync returns at once, so a new
 * setting reaches the simulation only through Rejoin, which drops the link and asks for a fresh
 * Sync.
 */
#include "engine/physics/joints.h"

#include "engine/physics/body.h"
#include "engine/physics/core/conversions.h"
#include "engine/physics/core/link.h"
#include "engine/physics/core/simulation.h"
#include "engine/physics/core/solid.h"
#include "engine/reflect/description.h"

namespace engine {

using physics::IsSane;
using physics::LinkSettings;
using physics::Simulation;
using physics::ToBullet;

ENGINE_TYPE(HingeJoint);
ENGINE_TYPE(ConeTwistJoint);

void Joint::Describe(Description<Joint>& type) {
    type.Field("Connected", &Joint::Connected)
        .Field("Anchor", &Joint::Anchor)
        .Field("Axis", &Joint::Axis)
        .Field("RestRotation", &Joint::RestRotation)
        .Field("Friction", &Joint::Friction);
}

Joint::Joint() : PhysicsComponent(Stage::Joints) {}
Joint::~Joint() = default;

void Joint::Rejoin() {
    Withdraw();
    MarkChanged();
}

void Joint::Sync() {
    const Ref<Body> body = Host().Find<Body>();
    if (link_ || !body) return;
    // Both bodies learn of the joint before the in-world test, so they know it even when the link
    // cannot be made yet.
    body->AddDependent(*this);
    if (Connected) Connected->AddDependent(*this);
    physics::Solid& own = *body->solid_;
    physics::Solid* other = Connected ? Connected->solid_.get() : nullptr;
    if (!own.InWorld || (other && !other->InWorld)) return;
    if (!Accepts(IsSane(Anchor) && IsSane(Axis) && IsFinite(RestRotation) && other != &own, "joint")) return;

    const Quat axes = Quat::FromTo(Vec3::Right(), Axis);
    LinkSettings settings;
    settings.OwnFrame = ToBullet(Scale(Anchor, Host().WorldScale()), axes);
    // With a connected body unturned at (10, 0, 0) and the pivot at (12, 0, 0) in the world, the
    // other frame starts at (2, 0, 0); without a connected body it keeps the world point.
    const btVector3 pivot = own.Origin()(settings.OwnFrame.getOrigin());
    settings.OtherFrame = btTransform(ToBullet(RestRotation * axes), other ? other->Origin().invXform(pivot) : pivot);
    settings.Friction = Friction;
    SetFreedom(settings);
    link_ = std::make_unique<physics::Link>(own, other, settings);
    Simulation::Get().World.Add(*link_);
}

// The world lets go of the link before it is destroyed; without a link this does nothing.
void Joint::Withdraw() {
    if (link_) Simulation::Get().World.Remove(*link_);
    link_.reset();
}

void AngleLimits::Describe(Description<AngleLimits>& type) {
    type.Field("Min", &AngleLimits::Min).Field("Max", &AngleLimits::Max);
}

void HingeJoint::Describe(Description<HingeJoint>& type) {
    type.Extends<Joint>().Field("Limits", &HingeJoint::limits_);
}

// An empty value passes the check and clears the limits.
void HingeJoint::SetLimits(std::optional<AngleLimits> limits) {
    if (!Accepts(!limits || (IsSane(limits->Min) && IsSane(limits->Max)), "limit")) return;
    limits_ = limits;
    Rejoin();
}

void HingeJoint::SetFreedom(LinkSettings& settings) const {
    settings.Type = LinkSettings::Kind::Hinge;
    if (limits_) settings.Twist = {ToRadians(limits_->Min), ToRadians(limits_->Max)};
}

void ConeTwistJoint::Describe(Description<ConeTwistJoint>& type) {
    type.Extends<Joint>()
        .Field("SwingLimit", &ConeTwistJoint::SwingLimit)
        .Field("TwistLimit", &ConeTwistJoint::TwistLimit);
}

void ConeTwistJoint::SetFreedom(LinkSettings& settings) const {
    settings.Type = LinkSettings::Kind::ConeTwist;
    settings.Swing = ToRadians(SwingLimit);
    // A TwistLimit of 30 gives about -0.52 to 0.52 radians.
    settings.Twist = {-ToRadians(TwistLimit), ToRadians(TwistLimit)};
}

}  // namespace engine
