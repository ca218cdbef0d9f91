#pragma once

#include <memory>

#include "engine/physics/physics_component.h"

namespace engine {

namespace physics {
class Solid;
struct Tyre;
}  // namespace physics

/// How a wheel springs and grips.
struct WheelSettings {
    float Travel = 0.3f;   ///< metres that the hub can hang below the wheel's object
    float Spring = 35000;  ///< N/m, slack at full travel
    float Damper = 4500;   ///< N·s/m
    /// The most force that the tyre passes on, as multiples of its load.
    float ForwardGrip = 1.5f;
    float SideGrip = 1.5f;
    /// Degrees off its course at which a rolling tyre has all its side grip. More makes the steering gentler.
    float PeakSlip = 4;
    /// How much of their true leverage grip forces have to rock the body: 1 is real, 0 never tips it.
    float Leverage = 0.5f;

    static void Describe(Description<WheelSettings>& type);
};

/// A sprung wheel of the nearest body, simulated as one ray down from its object. What is set on it lasts.
class Wheel final : public PhysicsComponent {
public:
    struct Pose {
        Vec3 Position;
        Quat Rotation;
    };

    Wheel();
    ~Wheel() override;

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    const WheelSettings& Settings() const { return settings_; }
    void SetSettings(const WheelSettings& settings);

    /// These last until the next call.
    void SetMotorTorque(float newtonMetres);
    void SetBrakeTorque(float newtonMetres);
    /// Degrees, positive to the right.
    void SetSteerAngle(float degrees);

    bool IsGrounded() const;
    /// Turns a minute, forward positive.
    float Rpm() const;
    /// The hub, steered and spun, under the object as it stands now.
    Pose WorldPose() const;
    /// The position of WorldPose alone, for those that need no turn.
    Vec3 WorldHub() const;

    static void Describe(Description<Wheel>& type);

private:
    void OnMoved() override;
    bool IgnoresShownPoses() const override { return carrier_ && body_; }
    void OnReparented() override;
    void Sync() override;
    void Withdraw() override;

    void CheckContent() const;
    void ApplySettings();
    /// Where the hub hangs below the object's origin, placed at `top` with these axes.
    Vec3 HubBelow(Vec3 top, Quat axes) const;

    float radius_ = 0.35f;
    WheelSettings settings_;

    float steerAngle_ = 0;
    std::unique_ptr<physics::Tyre> tyre_;
    Ref<Body> body_;
    physics::Solid* carrier_ = nullptr;
};

}  // namespace engine
