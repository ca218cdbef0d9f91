#pragma once

#include <vector>

#include "engine/animation/animation_name.h"
#include "engine/animation/ik_goals.h"
#include "engine/animation/root_motion.h"
#include "game/actors/body/body_motion.h"
#include "game/actors/body/hero_motion.h"
#include "game/actors/body/locomotion_input.h"
#include "game/player/locomotion/advanced_settings.h"

namespace engine {
class Animator;
class Body;
class CapsuleCollider;
struct RayHit;
}  // namespace engine

namespace game {

class ClimbingSensors;
class DrivableVehicle;
class Player;
class Rope;
class SurfaceSensor;
class WeaponController;
enum class VehicleType;

enum class AnimState { Move, MoveAim, Crouch, Death, Obstacle, Jump, WallClimb, GetInOutVehicle, Fly, FlyAim };

enum class RopeShootState { FlyStarting, DragStarting, Flying, Default };

/// Turns each step's input into the motion of a humanoid body and the parameters of its animator.
///
/// Its sources are split by the way of moving: ground, air, wall, flight, rope; and the animator's side.
class AnimationController : public Component,
                            public IBodyMotion,
                            public IHeroMotion,
                            public engine::RootMotionHandler,
                            public engine::IkHandler {
public:
    using Input = LocomotionInput;

    // The body
    Ref<engine::Animator> MainAnimator;
    Ref<game::SurfaceSensor> SurfaceSensor;
    Ref<Object> CharacterModel;
    AdvancedSettings advancedSettings;
    float moveToSprintMultiplier = 0.8f;  ///< the share of the stick that counts without sprint
    float moveSpeedMultiplier = 1;
    float animSpeedMultiplier = 1;
    bool DebugLog = false;
    bool AnimOnGround = false;
    Ref<Object> lookTarget;  ///< when set, the head follows it instead of the input's look point

    // Jumping and falling; speeds are metres a second
    float jumpPower = 12;
    float airSpeed = 6;
    float airControl = 2;
    float gravityMultiplier = 1;
    bool useGravityMults = false;  ///< picks one of the next two each step, and gives up air control
    float jumpGravityMultiplier = 1;
    float fallGravityMultiplier = 1;
    float MaxFallSpeed = 110;
    float jumpToFallSpeed = 3;
    bool useSuperheroLandings = false;
    bool EnableClimbOverObstacles = false;
    LayerMask ObstaclesLayerMask;
    engine::Event<> JumpEvent;
    engine::Callback<Vec3> OnFallImpactCallback;  ///< gets the body-local velocity just before the landing

    // Walls
    bool EnableClimbWalls = false;
    float ClimbingSpeed = 2;
    float ClimbingForwardSpeed = 3;   ///< the steady push into the wall
    float JumpOffTheWallForce = 500;  ///< newton-seconds
    float climbDotParameter = 0.5f;   ///< a wall's normal rises or dips by less than this

    // Gliding
    float superheroAirSpeed = 5;
    float superheroFastAirSpeed = 10;
    float fallToGlideSpeed = 10;
    float MinHeightForGlide = 5;

    // Super-flight
    bool UseSuperFly = false;
    std::vector<Ref<Object>> FlyInputs;  ///< the HUD's fly buttons
    float FlyInputsCD = 1;               ///< seconds
    float MaxAngleNearTheGround = 5;     ///< degrees of pitch
    float SuperFlyDefaultSpeed = 10;
    float SuperFlyDefaultSprintSpeed = 30;
    float SuperFlySpeed = 10;
    float SuperFlyBackwardsSpeed = 5;
    float SuperFlyStrafeSpeed = 5;
    float SuperFlySprintSpeed = 30;
    float FlyRotationLerpMult = 10;
    bool KeepFlyingAfterRagdoll = true;
    bool RDExpInvulOnFly = false;
    bool RDCollInvulOnFly = false;
    bool UseRopeWhileFlying = false;
    float MaxHigh = 100;
    float OverHighDamagePerTic = 25;  ///< health a second
    engine::Event<> StartSuperFlyEvent;
    engine::Event<> StopSuperFlyEvent;

    // Ground smash
    Ref<Object> SmashPrefab;
    Vec3 SmashOffset = Vec3::Forward();

    // Rope; times are seconds
    bool useRope = false;
    Ref<Rope> rope;
    LayerMask WallsLayerMask;
    LayerMask DoNotShootThroughThisLayerMask;
    LayerMask DragLayerMask;
    float maxRopeXZDistance = 100;
    float ropeStartForce = 1000;  ///< newton-seconds
    float ropeForce = 800;        ///< newtons
    float dragDelay = 0.5f;
    float flyStartDelay = 0.4f;
    float ropeExpandTime = 0.2f;
    float ropeStraighteningTime = 0.2f;
    float cooldownTime = 1;
    float StaminaCost = 0;
    Vec3 targetOffset = Vec3::Up();  ///< from the feet to where the rope holds
    std::vector<Ref<Object>> ShootRopeButtons;
    Ref<Object> SprintButton;
    Ref<Object> Skill;

    /// Set by the get-in clip: the skeleton is to be fitted to the seat.
    bool tweakStart = false;

    /// May be called again. It takes over the rig of a model that brings its own animator.
    void Initialization();
    void InicializeWithoutDestroyChildAnimator() { ComponentInitialize(); }
    void SetAnimator(Ref<engine::Animator> animator) { MainAnimator = animator; }
    void UpdatePlayerStats();

    void Move(Input controllerInput) override;
    void Reset() override;

    bool IsOnGround() const override { return AnimOnGround; }
    LayerMask Obstacles() const override { return ObstaclesLayerMask; }
    AnimState CurAnimState() const { return animState; }
    bool IsGettingInOrOut() const { return isGetinOutState; }
    bool IsWallClimbing() const { return animState == AnimState::WallClimb; }
    bool IsRopeFlying() const { return ropeIsActive; }
    bool IsGliding() const { return gliding_; }
    bool IsSuperFlying() const { return superFlying_; }
    bool IsAming() const { return isAiming; }
    bool FlyNearWalls() const { return flyNearWalls; }
    bool hasWall() const { return hasWall_; }
    float GetForwardAmount() const { return forwardAmount; }
    float GetStrafeAmount() const { return strafeAmount; }
    /// How hard it moves, forward or sideways, in 0..1.
    float MoveAmount() const override { return std::max(std::abs(forwardAmount), std::abs(strafeAmount)); }
    const game::SurfaceSensor& Surface() const override;
    Vec2 SpeedMults() const { return {moveSpeedMultiplier, animSpeedMultiplier}; }
    void SetSpeedMults(Vec2 multipliers);

    bool CanStartSuperFly() const { return !IsWallClimbing() && !ropeIsActive; }
    bool CanShootInCurrentState() const;
    bool NeedSpeedCheckInCurrentState() const;
    bool NeedCollisionCheckInCurrentState() const;
    bool CanRotate() const;
    bool CanJump() const;
    bool CanClimb() const;

    void ResetDrag();
    void SetCapsuleToVertical();
    void SetCapsuleToHorizontal();
    void PreventStandingInLowHeadroom();
    void ResetCollisionNormal() override;
    void SetCollisionInvulStatus(bool status);
    void SetExplosionInvulStatus(bool status);
    void SetAnimation(engine::AnimationName parameter, bool value);

    // Clip events
    void ClimbStart();
    void ClimbEnd();
    void Smash();
    void StartTweak() { tweakStart = true; }

    // Vehicles
    void GetInOutVehicle(VehicleType vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump, bool jumpInAir);
    void StartInCar(VehicleType vehicleType, bool force, bool driverDead);
    void SetGetInTrigger(const DrivableVehicle& vehicle);
    void ExitAnimStart() override;
    void ExitAnimEnd() override;
    void ExitAnimEndDelay(float delay);
    static void NotAnimatedGetInOutVehicle(bool on, Object& hidedObject) { hidedObject.SetActive(!on); }

    static void Describe(Description<AnimationController>& type);

private:
    /// Where the rope has caught.
    struct RopeTarget {
        Vec3 Point;
        Vec3 Normal;
        float Distance = 0;
        Ref<engine::Collider> Collider;
    };

    void OnStep() override;
    void OnContactEnter(const engine::Contact& contact) override;
    void OnContactStay(const engine::Contact& contact) override;
    void OnContactExit(const engine::Contact& contact) override;
    void OnRootMotion(const engine::RootMotion& motion) override;
    void OnIk(engine::IkGoals& goals) override;

    void ComponentInitialize();
    void SetUpAnimator();
    void UpdateAnimState();
    bool IsSwimming() const;
    bool IsInFlyState() const { return animState == AnimState::Fly || animState == AnimState::FlyAim; }
    bool HasMoveInput() const { return input.camMove.LengthSquared() > 0; }
    void KeepOnlyYaw();

    // Ground
    void ConvertMoveInput();
    void TurnTowardsCameraForward();
    void ApplyExtraTurnRotation();
    void ScaleCapsule();
    void AnimOnGroundCheck();
    void SenseGround();
    void StickToGround();
    bool ShouldStickToTheGround() const;
    void SetFriction();
    void HandleGroundedVelocities();

    // Air
    void StartJump();
    bool HasHeadroomToJump() const;
    void HandleAirborneVelocities();
    void CheckForObstacles();
    void ApproachObstacleTop();
    void SetGliding(bool setGliding);
    bool EnoughHeightForGlide() const;

    // Walls
    void SetHasWall(bool value);
    void WallClimbCheck();
    void CheckClimbSensors();
    void ClimbOverTheTop();
    void HoldTheWall();
    void JumpOffTheWall();
    void FaceWall(const engine::Contact& collision);
    bool IsClimbAngle(Vec3 normal) const;
    void ClimbWith(Vec3 animatedVelocity);

    // Super-flight
    void ManageSuperFlying();
    void StartSuperFlying();
    void StopSuperFlying();
    void HoldFlightImmunities(bool collisions, bool explosions);
    bool FlyButtonsCoolingDown() const;
    void SwitchButtonsState();
    void AutoResetButtonsState();
    void SuperFlyMovement(Vec3 lookDelta);
    bool IsStickPushed() const;
    bool IsFlyingLow() const;
    Vec3 WantedFlightAngles(Vec3 lookDelta) const;
    Vec3 FlightDirection() const;

    // Rope
    bool IsRopeAllowed() const;
    bool WantsRopeShot() const;
    void HandleRopeStage();
    void ShootRope();
    bool TryToCatch(const engine::RayHit& hit);
    void BeginRopeStage(RopeShootState stage, engine::AnimationName trigger);
    void BeginRopeFlyStage();
    void BeginDragStage();
    void RopeFlyStart();
    void RopeFlying();
    void RopeFlyCancel();
    void RopeFlyFinish();
    void RopeFlyReshoot();
    void EndRopeFlight();
    void Drag();
    bool RopeAnimationsFinished() const;
    Vec3 TargetDirection() const { return (target.Point - Host().Position()).Normalized(); }
    float TargetDistance() const { return Distance(target.Point, Host().Position()); }
    void HideShowButtons();
    void ActivateObjectWithDelay(Object& obj, float delay);

    // Animator
    void UpdateAnimator();
    void AnimateMoving(engine::Animator& animator);
    void AnimateAttacks(engine::Animator& animator);
    bool HasRobotInFront() const;
    float AimSmoothing() const;
    void EndExitAfterClip();

    Ref<engine::Body> rbody;
    Ref<engine::Collider> coll;
    Ref<engine::CapsuleCollider> capsule;
    Ref<Player> player;
    Ref<WeaponController> weaponController;
    Ref<ClimbingSensors> climbingSensors;
    Ref<Object> cameraTransform;
    LayerMask buildingLayers_;
    float originalHeight = 0;
    float defaultDrag = 1;
    float meleeWeaponAttackSpeedMultipler = 1;

    Input input;
    AnimState animState = AnimState::Move;
    AnimState defAnimState = AnimState::Move;  ///< the resting state: Move, or Fly in super-flight
    float forwardAmount = 0, turnAmount = 0, strafeAmount = 0;
    Vec3 lookPos;
    Vec3 velocity;  ///< being worked out for this step
    Vec3 prevFallVelocity;
    int FUCounts = 0;  ///< steps since prevFallVelocity was sampled
    float lastAirTime = 0;
    bool useIKLook = true;
    bool isAiming = false;
    bool meleePerformed = false;
    bool isGetinOutState = false;

    Vec3 obstacleTop_;
    Vec3 obstacleVelocity;
    float climbVelocity = 0;
    std::optional<engine::AnimationName> climbTrigger;
    bool startClimbEvent = false;

    bool hasWall_ = false;
    Vec3 WallNormal;
    bool tweening = false;     ///< being lifted over the top edge
    bool reverseTurn = false;  ///< in a corner

    bool gliding_ = false;
    bool flyCameraEnabled = false;
    bool superFlying_ = false;
    bool holdsCollisionImmunity_ = false;
    bool holdsExplosionImmunity_ = false;
    bool flyNearWalls = false;
    bool resetNearWalls = false;
    Vec3 collisionNormal;
    int turnAnimMult = 1;
    float FlyInputsCDstart = 0;

    bool ropeIsActive = false;
    RopeShootState ropeState = RopeShootState::Default;
    RopeTarget target;
    float startTime = 0;
    float cooldownStartTime = 0;
    float activateTimer = 0;
};

}  // namespace game
