#pragma once

#include <vector>

#include "game/actors/combat/attack_state.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Body;
class PhysicsSurface;
}  // namespace engine

namespace game {

class BaseNPC;
class BaseStatusNPC;
enum class VehicleType;

/// Turns a fighter's wishes into rotation, velocity and animator parameters. Root motion does the walking.
class SmartHumanoidAnimationController : public Component {
public:
    struct Input {
        Vec3 CamMove;    ///< world direction times speed
        Vec3 InputMove;  ///< sideways and forward amounts, used while aiming
        Vec3 LookPos;
        game::AttackState AttackState;
    };

    float AutoTurnThresholdAngle = 0;  ///< degrees
    float AutoTurnSpeed = 0;
    float StationaryTurnSpeed = 0;  ///< degrees a second for each radian still to turn
    float MovingTurnSpeed = 0;
    LayerMask GroundLayerMask;
    float GroundStickyEffect = 1;  ///< m/s at which the feet are drawn to the ground
    float GravityMultiplier = 2;
    Ref<engine::PhysicsSurface> ZeroFrictionMaterial;
    Ref<engine::PhysicsSurface> HighFrictionMaterial;
    Ref<Object> SmashPrefab;
    /// Gets the velocity with which a fall ended.
    engine::Callback<Vec3> OnFallImpactCallback;

    void Init(BaseNPC& npc);
    void DeInit();

    void Move(const Input& input);
    /// True while the NPC is being pulled out of a vehicle.
    bool CantMove() const;
    void Smash(BaseStatusNPC& initiator, const std::vector<Ref<Object>>& ignored);
    void StartInCar(VehicleType vehicleType, bool force, bool driverDead);

    static void Describe(Description<SmartHumanoidAnimationController>& type);

private:
    void ConvertMoveInput(const Input& input);
    void Turn(Vec3 lookPos);
    void GroundCheck();
    void HandleAirborneVelocities(Vec3 camMove);
    void UpdateAnimator(const AttackState& attack);
    void UpdateAttackAnimation(const AttackState& attack);
    bool HasRobotInFront() const;

    Ref<engine::Animator> controlledAnimator;
    Ref<engine::Body> rbody;
    Ref<engine::Collider> mainCollider;
    Ref<engine::PhysicsSurface> originalSurface_;
    Ref<Object> rootTransform;

    Vec3 velocity;
    float turnAmount = 0;  ///< radians
    float forwardAmount = 0;
    float strafeAmount = 0;
    bool onGround = true;
};

}  // namespace game
