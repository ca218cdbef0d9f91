/*
 * Keeps the object's origin and the library's body in step, `centre_` being the offset between
 * them in local axes. SetOrigin, SetMass and Advance set both, so moving the library's body alone
 * would leave the origin behind. In a step, World calls Accelerate to spend the queued pushes,
 * RememberVelocity once the tyres are done, and Advance after solving.
 */
#include "engine/physics/core/solid.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransformUtil.h>

#include "engine/physics/core/link.h"
#include "engine/physics/core/volume.h"

namespace engine::physics {
namespace {

/// m² a kilogram, that of a ball one metre across: for solids with nothing to measure.
constexpr btScalar kPlainInertia = 0.1;

btScalar ShareOfMass(const Volume& volume) {
    return volume.IsTrigger ? 0 : volume.Geometry.CubicSize();
}

}  // namespace

Solid::Solid() : rigid_(0, nullptr, nullptr) {
    rigid_.setFlags(0);  // No gyroscopic forces: they only make ragdolls and wrecks restless.
}

bool Solid::IsLinkedTo(const Solid& other) const {
    return std::ranges::any_of(Links, [&](const Link* link) { return link->OtherThan(*this) == &other; });
}

void Solid::SetOrigin(const btTransform& origin) {
    origin_ = origin;
    rigid_.setCenterOfMassTransform(btTransform(origin.getBasis(), origin(centre_)));
}

btVector3 Solid::NaturalCentre() const {
    btVector3 sum(0, 0, 0);
    btScalar total = 0;
    for (const Volume* volume : Volumes) {
        const btScalar share = ShareOfMass(*volume);
        sum += volume->Mount.getOrigin() * share;
        total += share;
    }
    // With no share at all the sum is still zero, the solid's origin. Shares of 1 at x = 0 and 3
    // at x = 4 give x = 3.
    return total > 0 ? sum / total : sum;
}

btVector3 Solid::NaturalInertia(btScalar mass, const btVector3& centre) const {
    btVector3 sum(0, 0, 0);
    btScalar total = 0;
    for (const Volume* volume : Volumes) {
        const btScalar share = ShareOfMass(*volume);
        if (share == 0) continue;
        btVector3 own;
        volume->Geometry.Shape().calculateLocalInertia(share, own);
        const btVector3 offset = volume->Mount.getOrigin() - centre;
        for (int axis = 0; axis < 3; ++axis) {
            const btVector3& turn = volume->Mount.getBasis()[axis];
            // Turns the shape's own inertia into the solid's axes, keeping only the diagonal, then
            // adds its distance from the centre: a share of 2 at offset (3, 0, 0) adds 0 about x
            // and 18 about y and z.
            sum[axis] += (turn * turn).dot(own) + share * (offset.length2() - offset[axis] * offset[axis]);
        }
        total += share;
    }
    return total > 0 ? sum * (mass / total) : btVector3(1, 1, 1) * (mass * kPlainInertia);
}

void Solid::SetMass(btScalar mass, const MassLayout& layout, const btVector3& freeAxes) {
    centre_ = layout.Centre;
    freeAxes_ = freeAxes;
    // The library reads an inertia of zero as infinite.
    rigid_.setMassProps(mass, mass > 0 ? layout.Inertia * freeAxes : btVector3(0, 0, 0));
    // The origin stays put while the body shifts to the new centre, which also refreshes its
    // inertia in world axes.
    SetOrigin(origin_);
}

void Solid::Accelerate(const btVector3& gravity, btScalar seconds) {
    btVector3 velocity = rigid_.getLinearVelocity() + Queued.VelocityChange + Queued.Impulse * rigid_.getInvMass();
    if (UsesGravity) velocity += gravity * seconds;
    const btVector3 spin = rigid_.getAngularVelocity() + Queued.AngularVelocityChange +
                           rigid_.getInvInertiaTensorWorld() * Queued.AngularImpulse;
    // A drag of 0.5 over 0.02 s keeps 0.99 of the speed; the floor at 0 stops strong drag from
    // reversing it.
    rigid_.setLinearVelocity(velocity * std::max(0.0, 1 - Drag * seconds));
    rigid_.setAngularVelocity(spin * std::max(0.0, 1 - AngularDrag * seconds));
    LimitSpin();
    Queued = {};
}

void Solid::RememberVelocity() {
    velocityBeforeSolving_ = rigid_.getLinearVelocity();
    spinBeforeSolving_ = rigid_.getAngularVelocity();
}

void Solid::LimitSpin() {
    if (rigid_.getAngularVelocity().isZero()) return;
    const btMatrix3x3& axes = origin_.getBasis();
    // Multiplying from the left takes the spin into local axes, where the locked ones are zeroed
    // before it is turned back.
    btVector3 spin = axes * ((rigid_.getAngularVelocity() * axes) * freeAxes_);
    if (const btScalar speed = spin.length(); speed > MaxAngularSpeed) spin *= MaxAngularSpeed / speed;
    rigid_.setAngularVelocity(spin);
}

void Solid::Advance(const btVector3& shift, btScalar seconds) {
    btTransform pose = rigid_.getWorldTransform();
    if (!rigid_.getAngularVelocity().isZero()) {
        // Turns only: `shift` carries the movement, since the world may have shortened it.
        btTransformUtil::integrateTransform(rigid_.getWorldTransform(), {0, 0, 0}, rigid_.getAngularVelocity(), seconds,
                                            pose);
    }
    pose.getOrigin() += shift;
    rigid_.setCenterOfMassTransform(pose);
    origin_ = btTransform(pose.getBasis(), pose(-centre_));
}

void Solid::Halt() {
    rigid_.setLinearVelocity({0, 0, 0});
    rigid_.setAngularVelocity({0, 0, 0});
    // Clears the remembered velocities too, now that both are zero.
    RememberVelocity();
    Queued = {};
}

}  // namespace engine::physics
