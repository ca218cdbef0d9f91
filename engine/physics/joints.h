// The joints between bodies.
#pragma once

#include <memory>
#include <optional>

#include "engine/physics/physics_component.h"

namespace engine {

namespace physics {
class Link;
struct LinkSettings;
}  // namespace physics

/// Pins the body on its object to another, or to the world. Joined bodies do not collide with each other.
///
/// The pin is set where the two stand when both have become active, so a ragdoll starts from the pose it was given.
class Joint : public PhysicsComponent {
public:
    Ref<Body> Connected;
    Vec3 Anchor;                ///< the pivot, in this object's space
    Vec3 Axis = Vec3::Right();  ///< what it turns about, in this object's space
    Quat RestRotation;          ///< this object's rotation against the connected body's when all angles are zero
    float Friction = 0;         ///< N·m that resist any turning

    ~Joint() override;

    static void Describe(Description<Joint>& type);

protected:
    Joint();

    virtual void SetFreedom(physics::LinkSettings& settings) const = 0;
    void Rejoin();

private:
    void Sync() override;
    void Withdraw() override;

    std::unique_ptr<physics::Link> link_;
};

/// Degrees about a joint's axis, from its rest rotation.
struct AngleLimits {
    float Min = 0;
    float Max = 0;

    static void Describe(Description<AngleLimits>& type);
};

/// Turns about its axis only: a knee, a turret.
class HingeJoint final : public Joint {
public:
    const std::optional<AngleLimits>& Limits() const { return limits_; }
    void SetLimits(std::optional<AngleLimits> limits);

    static void Describe(Description<HingeJoint>& type);

private:
    void SetFreedom(physics::LinkSettings& settings) const override;

    std::optional<AngleLimits> limits_;
};

/// Swings within a cone round its axis, which runs along the limb, and twists about it: a shoulder, a hip.
class ConeTwistJoint final : public Joint {
public:
    float SwingLimit = 45;  ///< degrees off the axis
    float TwistLimit = 30;  ///< degrees either way

    static void Describe(Description<ConeTwistJoint>& type);

private:
    void SetFreedom(physics::LinkSettings& settings) const override;
};

}  // namespace engine
