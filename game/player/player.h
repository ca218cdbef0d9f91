#pragma once

#include <vector>

#include "game/actors/body/hero.h"
#include "game/actors/body/human.h"
#include "game/camera_input/input/sample_filter.h"
#include "game/player/stats/stats_manager.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace game {

class AnimationController;
class CharacterSensor;
class DontGoThroughThings;
class DrivableVehicle;
class DriverStatus;
class RagdollDrowning;
class SkillController;
class Weapon;
class WeaponController;

/// The user's character. Its sources are split by concern: set-up, the physics step, stamina, harm, death, and
/// vehicles.
class Player : public Human, public IHero {
public:
    enum class MoveState { Default, Aim, Crouch, Sprint, Fly, FlySprint, FlyAim };

    /// How the player leaps from a moving vehicle.
    struct JumpOutStyle {
        bool canWakeUp = true;
        float animationTimeLength = 0;  ///< seconds
        bool isReplaceOnRagdoll = false;
        bool jumpInAir = false;
        bool revertYRotateOnFinish = false;
    };

    /// The sub-panels of the character's controls.
    static constexpr int kOnFootPanel = 0;
    static constexpr int kFlightPanel = 1;

    StatsManager stats;
    bool WalkByDefault = false;  ///< inverts the walk button
    Ref<engine::SoundSource> StaminaAduioSource;
    float StaminaPerSprint = 0;        ///< needed to sprint
    float StaminaPerFlySprint = 0.4f;  ///< needed to sprint in flight
    float StaminaPerSwim = 0.4f;       ///< spent each second
    float StaminaPerJump = 5;
    float TimeForStaminaSound = 2;  ///< seconds of sprinting while spent, before the panting starts
    std::vector<Ref<engine::SoundClip>> FlySounds;

    bool UseSuperLandingExplosion = false;
    Ref<Object> LandingExplosionPrefab;
    Vec3 LandingExplosionOffset{0, 0.03f, 0};
    float TriggerSpeed = 5;  ///< the weighted impact speed that makes a superhero landing
    Vec3 TriggerSpeedMults{0, 1, 0};

    LayerMask BlockedLayerMask;          ///< what blocks a vehicle's door
    Vec3 fakeRunningVector{0.4f, 0, 0};  ///< the least move on the way to a vehicle
    Ref<Object> DriverStatusPrefab;

    // These are found on the object when content leaves them empty.
    Ref<engine::Body> rigidbody;
    Ref<engine::Collider> collider;
    Ref<engine::NavAgent> agent;
    Ref<game::CharacterSensor> CharacterSensor;
    Ref<SkillController> skillController;

    bool MoveToCar = false;  ///< walking to CarToMove by itself
    Ref<Object> CarToMove;
    Ref<DriverStatus> InitiatedDriverStatus;

    engine::Event<> PlayerEnableEvent;
    engine::Event<> PlayerDisableEvent;
    /// With true for getting in.
    engine::Event<bool> PlayerGetInOutVehicleEvent;

    /// May be called again on the same body.
    void Initialization(bool setUpHealth, bool registerInManager) override;
    /// Applies the upgradable stats to the body, its animation and its weapons.
    void UpdateStats(bool resetCurrent);
    /// Chooses between ordinary and superhero landings.
    void UpdateOnFallImpact();

    MoveState State() const { return state; }
    bool IsFlying() const { return defMoveState == MoveState::Fly; }
    float Stat(StatsList stat) const override { return stats.GetPlayerStat(stat); }
    CharacterStat& Stamina() override { return stats.stamina; }
    Human& Body() override { return *this; }
    bool IsSprinting() const { return state == MoveState::Sprint || state == MoveState::FlySprint; }
    bool ToHighToFly() const;
    /// Hurts a player who is drowning, and tells whether it is.
    bool CheckDrowning();
    /// Where the camera looks, mirrored so as never to point behind the body.
    Vec3 LookVector() const;
    /// Ends a flight.
    void ResetMoveState();
    /// Keeps only the yaw.
    void ResetRotation();
    /// Moves the body at the end of the frame.
    void ApplyOffset(Vec3 offset);
    /// Puts the body somewhere else without that counting as a movement.
    void PlaceAt(const Object& point);

    // Weapons
    Ref<game::WeaponController> WeaponController();
    void AddAmmoForCurrentWeapon();
    bool CheckIsPlayerWeapon(const Weapon& weapon);
    void ShowWeapon();
    void LostCurrentWeapon();

    // Life and death
    /// Also reaches the driver or ragdoll that stands in for the body.
    void AddHealth(float amount);
    void OnDieAction(bool notDie);
    /// Also resets a living player's body, camera and controls.
    void Resurrect(bool registerInManager) override;
    /// Ends the time as a ragdoll at once.
    void ResetRagdoll();

    // Vehicles
    void GetInOutVehicle(bool isIn, bool force, DrivableVehicle& vehicle, bool crash);
    void EnterToVehicleInstantly(DrivableVehicle& vehicle);
    void JumpOutFromVehicle(JumpOutStyle style, DrivableVehicle& vehicle);
    void ForcedOutOfTheVehicle(Vec3 offset, DrivableVehicle& vehicle);
    /// Seats or removes the body that takes the player's hits in a vehicle.
    void ProceedDriverStatus(DrivableVehicle& vehicle, bool isGettingIn, float delayedActivateTime);

    static void Describe(Description<Player>& type);

private:
    static constexpr float kStaminaRefillDelay = 1.5f;  ///< seconds
    static constexpr int kSteeringSamples = 10;         ///< of the way to a vehicle, averaged evenly

    struct Inputs {
        Vec2 moveInput;
        bool crouch = false;
        bool sprint = false;
        bool reset = false;
        bool jump = false;
        bool shootRope = false;
        bool fly = false;
    };

    void OnEnable() override;
    void OnDisable() override { PlayerDisableEvent.Raise(); }
    void OnStep() override;
    void OnContactEnter(const engine::Contact& contact) override;

    void FindParts();
    Routine MoveAtFrameEnd(Vec3 offset);
    engine::Animator& BodyAnimator() const;

    // The physics step
    void CheckHeight();
    bool CheckSwiming();
    void ReadInputs();
    Vec3 MoveByStick() const;
    float WalkFactor() const;
    bool WantsToAim() const;
    AttackState AttackIfAsked();
    void UpdateMoveState(bool aiming);
    void ToggleFlight();
    void ShowMoveState(MoveState previous, const AttackState& attack);
    void Animate(AttackState attack);
    void Footsteps() override;

    // Stamina
    void ProceedStamina();
    void PantWhenSpent();
    void ChangeStaminaForJump();

    // Harm
    bool Absorbs(DamageType damageType, float damage) override;
    bool UsedBodyArmor(DamageType damageType, float amount);
    bool UsedHealthKit(DamageType damageType) override;
    bool CountsAsAKill() const override { return false; }
    void OnFallImpact(Vec3 velocity);
    void OnFallImpactSuperhero(Vec3 velocity);
    void LandingExplosion();
    void VelocityCheck() override;
    void OnCollisionSpecific() override;

    // Death
    void OnDie() override;
    void OnDieSpecific() override;
    Object& SwapForRagdoll(bool canWakeUp, bool isDrowning) override;
    bool IsPlayer() const override { return true; }
    Ref<Object> RagdollFor(DamageType damageType) const override;
    Ref<Object> KeptRagdoll() const override;
    void Sink(Object& ragdoll, float waterHeight) override;
    void EndSinking() override;
    void StartWakeUp(Object& ragdoll) override;
    void RestoreBody();
    void RestoreView();

    // Vehicles
    void MoveToCarFunction();
    bool KeepsWalkingToCar();
    void StopWalkingToCar();
    Vec3 SmoothVelocityVector(Vec3 direction);
    void SetOnFoot(bool onFoot);
    void GetIn(bool force, DrivableVehicle& vehicle);
    void GetOut(bool force, DrivableVehicle& vehicle, bool crash);
    void AnimateGetInOut(bool isIn, bool force, DrivableVehicle& vehicle, Vec3 offset);
    Routine JumpOut(JumpOutStyle style, Ref<DrivableVehicle> vehicle);
    void DelayedDriverStatusActivator();

    Ref<AnimationController> animController;
    Ref<game::WeaponController> weaponController;
    Ref<RagdollDrowning> ragdollDrowning;
    Ref<Object> cam;
    Ref<DontGoThroughThings> dontGoThroughThings;

    Inputs inputs;
    Vec3 move;  ///< in the world, at most 1 long
    MoveState state = MoveState::Default;
    MoveState defMoveState = MoveState::Default;  ///< the state at rest: Default or Fly
    bool needToSwitchDefMoveState = false;        ///< the fly button has toggled and is still held
    float moveStateSwitchTime = 0;
    bool nearWalls = false;
    bool FlyingSound = false;

    float StaminaRefillDelay = kStaminaRefillDelay;  ///< seconds until stamina regenerates
    float timerForStaminaSound = 0;

    float MoveToCarTimer = 0;  ///< seconds spent walking to a vehicle that stands still
    InputFilter velocityFilter{kSteeringSamples, 1};
};

}  // namespace game
