#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics_component.h"

namespace engine {

namespace physics {
class Solid;
}

/// What the vector of a push stands for. A force acts for one step.
enum class Push { Force, Impulse, VelocityChange };

/// The local axes that a body cannot turn about.
enum class RotationLock { None, X, Y, XY, Z, XZ, YZ, All };

/// Makes its object move under forces and contacts, with the colliders and wheels on it and below it.
///
/// Its pose is the object's: writing the transform moves it and keeps its velocity. Between steps the transform shows
/// a pose blended from the last two.
class Body final : public PhysicsComponent {
public:
    Body();
    ~Body() override;

    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    /// The share of its speed that it loses in a second.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float MaxAngularSpeed() const { return maxAngularSpeed_; }
    void SetMaxAngularSpeed(float radiansPerSecond);
    bool UsesGravity() const { return usesGravity_; }
    void SetUsesGravity(bool uses);
    /// A kinematic body goes only where its transform is put. It has no velocity and ignores pushes.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    engine::RotationLock RotationLock() const { return rotationLock_; }
    void SetRotationLock(engine::RotationLock lock);

    /// In metres along its own axes. It follows from the colliders until it is set, as does the inertia.
    Vec3 CenterOfMass() const;
    Vec3 WorldCenterOfMass() const;
    void SetCenterOfMass(Vec3 center);
    /// kg·m² about each of its own axes. Until it is set, the colliders decide it.
    void SetInertia(Vec3 inertia);

    /// Deactivation clears both velocities; what an inactive body is given lasts.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second, about world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    /// Pushes add up until the next step, whatever is written to the velocity meanwhile.
    void AddForce(Vec3 push, Push kind = Push::Force);
    void AddLocalForce(Vec3 push, Push kind = Push::Force);
    void AddForceAt(Vec3 push, Vec3 point, Push kind = Push::Force);
    void AddTorque(Vec3 push, Push kind = Push::Force);
    void AddLocalTorque(Vec3 push, Push kind = Push::Force);
    /// Pushes away from a point, fading to nothing at `radius` (0: never). `lift` lowers the point, to throw it up.
    void AddRadialForce(float strength, Vec3 origin, float radius, float lift = 0, Push kind = Push::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    static void Describe(Description<Body>& type);

private:
    friend class Collider;
    friend class Joint;
    friend class Wheel;
    friend class physics::Simulation;

    struct Pose {
        Vec3 Position;
        Quat Rotation;
    };

    void OnEnable() override;
    void OnMoved() override;
    bool IgnoresShownPoses() const override { return inMotion_ && !kinematic_; }
    void Sync() override;
    void Withdraw() override;

    void CheckContent() const;
    void TakeWrittenPose();
    void UpdateMass();
    void MarkMassChanged();
    /// Has the part joined up anew when this body comes or goes.
    void AddDependent(PhysicsComponent& part);
    void ReleaseDependents();
    bool MayPush(Vec3 push);

    void RecordStep();
    /// Writes a pose between the last two steps to the transform.
    void Show(float fraction);

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float maxAngularSpeed_ = 7;
    bool usesGravity_ = true;
    bool kinematic_ = false;
    engine::RotationLock rotationLock_ = engine::RotationLock::None;
    std::optional<Vec3> centerOfMass_;
    std::optional<Vec3> inertia_;

    std::unique_ptr<physics::Solid> solid_;
    std::vector<Ref<PhysicsComponent>> dependents_;
    Pose previous_;  ///< where the step before the last left it
    Pose stepped_;   ///< where the last step left it
    Pose current_;   ///< the same, with what was written since
    Pose shown_;     ///< what the transform was last known to hold
    int depth_ = 0;  ///< in the hierarchy
    bool massChanged_ = false;
    bool inMotion_ = false;  ///< the last step moved it
};

}  // namespace engine
