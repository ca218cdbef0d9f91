#pragma once

#include <cstdint>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/core/fixed_nearby.h"

namespace engine {
class Body;
}

namespace engine::physics {

class Link;
struct Tyre;
struct Volume;

/// Pushes that wait for the next step.
struct QueuedPushes {
    btVector3 Impulse{0, 0, 0};
    btVector3 AngularImpulse{0, 0, 0};
    btVector3 VelocityChange{0, 0, 0};
    btVector3 AngularVelocityChange{0, 0, 0};
};

/// How mass is spread about the axes of a solid.
struct MassLayout {
    btVector3 Centre{0, 0, 0};
    btVector3 Inertia{1, 1, 1};
};

/// A body as the simulation sees it. Its origin is the object's; the library's body sits at the centre of mass.
class Solid {
public:
    Solid();

    Body* Owner = nullptr;
    btScalar Drag = 0;
    btScalar AngularDrag = 0;
    btScalar MaxAngularSpeed = 7;
    bool UsesGravity = true;
    QueuedPushes Queued;

    std::vector<Volume*> Volumes;
    std::vector<Tyre*> Tyres;
    std::vector<Link*> Links;

    // Kept by the world.
    bool InWorld = false;
    bool Awake = false;
    btScalar StillTime = 0;  ///< seconds
    std::uint64_t VisitedInStep = 0;
    FixedNearby Ground;  ///< for the search of what lies under its wheels
    // Kept by the world through the pushes of a step: see World::Push.
    size_t MovedIndex = 0;  ///< its place among the solids that the step moves
    btVector3 VelocityBeforePush{0, 0, 0};
    bool PushedLater = false;

    btRigidBody& Rigid() { return rigid_; }
    const btRigidBody& Rigid() const { return rigid_; }
    bool IsDynamic() const { return rigid_.getInvMass() > 0; }
    bool IsLinkedTo(const Solid& other) const;
    /// Stands upright whatever happens, as people do.
    bool IsWalker() const { return freeAxes_.x() == 0 && freeAxes_.z() == 0 && Tyres.empty(); }

    const btTransform& Origin() const { return origin_; }
    void SetOrigin(const btTransform& origin);

    /// What the solid volumes add up to, at one density.
    btVector3 NaturalCentre() const;
    btVector3 NaturalInertia(btScalar mass, const btVector3& centre) const;
    /// A mass of 0 makes it kinematic. `freeAxes` has 1 for each local axis that it may turn about, else 0.
    void SetMass(btScalar mass, const MassLayout& layout, const btVector3& freeAxes);

    /// Applies gravity, drag and the queued pushes.
    void Accelerate(const btVector3& gravity, btScalar seconds);
    void RememberVelocity();
    const btVector3& VelocityBeforeSolving() const { return velocityBeforeSolving_; }
    const btVector3& SpinBeforeSolving() const { return spinBeforeSolving_; }
    /// Moves by `shift`, and turns by its spin.
    void Advance(const btVector3& shift, btScalar seconds);
    void Halt();

private:
    void LimitSpin();

    btRigidBody rigid_;
    btTransform origin_ = btTransform::getIdentity();
    btVector3 centre_{0, 0, 0};
    btVector3 freeAxes_{1, 1, 1};
    btVector3 velocityBeforeSolving_{0, 0, 0};
    btVector3 spinBeforeSolving_{0, 0, 0};
};

inline bool IsDynamic(const Solid* solid) {
    return solid && solid->IsDynamic();
}

}  // namespace engine::physics
