// The player's physics step: from the input slots to a move, a move state and an attack.

#include "engine/audio/sound_source.h"
#include "game/actors/sensors/surface_sensor.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/config/config_modes.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/modes/camera_mode.h"
#include "game/core/globals/sound_manager.h"
#include "game/events/danger_alert.h"
#include "game/player/aiming/target_manager.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"

namespace game {
namespace {

namespace modes = camera::config_modes;

using MoveState = Player::MoveState;

constexpr float kWalkFactor = 0.5f;
constexpr float kLookDistance = 100;
constexpr float kFlightToggleInterval = 0.3f;  // seconds
constexpr float kPitchGainAtMaxHeight = 0.75f;
/// Swimming floats the body towards the very depth at which it begins, so rounding must not end it.
constexpr float kSwimDepthTolerance = 0.01f;

bool IsHeld(InputType slot) {
    return InputManager::Instance()->GetInput(slot, false);
}

void SelectCamera(std::string_view configuration) {
    CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode(configuration);
}

// An empty result leaves the camera as it is, for example when aiming begins with neither a ranged
// nor a melee attack state. If both are set, the ranged one wins.
std::optional<std::string_view> CameraFor(MoveState state, const AttackState& attack) {
    switch (state) {
        case MoveState::Default: return modes::kDefault;
        case MoveState::Crouch: return modes::kCrouch;
        case MoveState::Sprint: return modes::kSprint;
        case MoveState::Fly: return modes::kSuperFly;
        case MoveState::FlySprint: return modes::kSuperFlySprint;
        case MoveState::Aim:
        case MoveState::FlyAim:
            if (attack.RangedAttackState != RangedAttackState::None) return modes::kAim;
            if (attack.MeleeAttackState != MeleeAttackState::None) return modes::kMeleeAim;
    }
    return std::nullopt;
}

}  // namespace

// The order carries the data: surroundings first, then inputs, stamina, movement, attack, move
// state and finally the animation, each using what the ones before it have left in the members.
void Player::OnStep() {
    Human::OnStep();
    CheckHeight();
    IsSwiming = CheckSwiming();
    // Reads IsSwiming, so it must follow the line above.
    IsDrowning = CheckDrowning();
    // Any of the above may have left a ragdoll in the body's place.
    if (Remote || !Host().IsActive()) return;

    ReadInputs();
    ProceedStamina();
    Health.DoFixedUpdate();
    MoveToCarFunction();
    Footsteps();
    // A stick pushed into a corner would give a length of about 1.41. It is cut to 1 before
    // walking halves it, so diagonals are no faster.
    move = ClampLength(move, 1) * WalkFactor();

    if (Dead) CameraManager::Instance()->SetMode(Modes::Type::Dead);
    if (inputs.reset) Resurrect(true);

    // The attack comes before the move state, because an attack can itself ask for aiming.
    AttackState attack = AttackIfAsked();
    const MoveState previous = state;
    UpdateMoveState(WantsToAim() || attack.Aim);
    ShowMoveState(previous, attack);
    // The state has the last word on aiming. If a sprint has won over it, the animation must not
    // aim either.
    attack.Aim = state == MoveState::Aim || state == MoveState::FlyAim;
    Animate(attack);
}

bool Player::ToHighToFly() const {
    return IsFlying() && Host().Position().y > animController->MaxHigh;
}

void Player::CheckHeight() {
    if (ToHighToFly()) {
        // Scaled by the step's length, so the value works as damage per second.
        OnHit(DamageType::Instant, nullptr, animController->OverHighDamagePerTic * Time::Delta(), {}, {}, 0);
    }
    // Asked a second time because the hit may have killed the player or ended the flight, and the
    // alert must then go out.
    if (ToHighToFly() && !Dead) {
        DangerAlert::Instance()->Activate();
    } else {
        DangerAlert::Instance()->Deactivate();
    }
}

bool Player::CheckSwiming() {
    if (IsFlying() || IsTransformer || !IsInWater) return false;
    // The depth is measured from the player's origin up to the surface. With a SwimOffset of -1.5
    // swimming starts when the water stands more than 1.49 above it.
    const float depth = animController->SurfaceSensor->CurrWaterSurfaceHeight() - Host().Position().y;
    if (depth <= std::abs(SwimOffset) - kSwimDepthTolerance) return false;
    Swim();
    return true;
}

bool Player::CheckDrowning() {
    if (!IsInWater || IsFlying()) return false;
    // A transformer, or a player sitting in a vehicle, drowns at once in water; others only when
    // swimming has used up their stamina.
    const bool cannotSwim = IsTransformer || PlayerInteractionsManager::Instance()->inVehicle;
    const bool exhausted = IsSwiming && stats.stamina.Current <= 0;
    if (!cannotSwim && !exhausted) return false;
    // DamagePerDrow divides, so a greater value drowns more slowly: with a maximum health of 100
    // and a value of 10, the player is hit for 10 a second.
    OnHit(DamageType::Water, nullptr, Health.Max / DamagePerDrow * Time::Delta(), {}, {}, 0);
    return true;
}

void Player::ReadInputs() {
    // Replaces the whole set in every step, so a change that ProceedStamina makes to it does not
    // outlast the step.
    inputs = {
        .moveInput = InputManager::Instance()->GetInput(InputType::Move, Vec2{}),
        .crouch = IsHeld(InputType::Crouch),
        .sprint = IsHeld(InputType::Sprint),
        .reset = IsHeld(InputType::Reset),
        .jump = IsHeld(InputType::Jump),
        .shootRope = IsHeld(InputType::ShootRope),
        .fly = IsHeld(InputType::Fly),
    };
}

Vec3 Player::MoveByStick() const {
    // In flight the camera's pitch steers up and down. On foot the direction is flattened and
    // brought back to length 1, so looking down does not slow the player.
    const Vec3 camForward = IsFlying() ? cam->Forward() : cam->Forward().Flat().Normalized();
    return camForward * inputs.moveInput.y + cam->Right() * inputs.moveInput.x;
}

float Player::WalkFactor() const {
    // Holding the walk button turns the default round: it slows a player who runs by default and
    // speeds up one who walks.
    return IsHeld(InputType::Walk) != WalkByDefault ? kWalkFactor : 1;
}

Vec3 Player::LookVector() const {
    const Vec3 facing = Host().Forward();
    const Vec3 view = cam ? cam->Forward() : facing;
    // A view that points behind the body is mirrored to the front, so the look target never lies
    // at its back. Facing (0, 0, 1), a view of (0.6, 0, -0.8) becomes (0.6, 0, 0.8).
    return Dot(view, facing) < 0 ? Reflect(view, facing) : view;
}

bool Player::WantsToAim() const {
    return IsHeld(InputType::Aim) && !Dead && !inputs.shootRope && (animController->AnimOnGround || IsFlying()) &&
           GetWeaponType() == WeaponArchetype::Ranged;
}

AttackState Player::AttackIfAsked() {
    const bool asked = IsHeld(InputType::Fire) && !Dead && animController->CanShootInCurrentState();
    if (TargetManager& aiming = *TargetManager::Instance(); aiming.UseAutoAim) {
        // Both crosshair effects need an auto-aim target and end as soon as the player fires.
        aiming.ColorCrosshair = aiming.MoveCrosshair = !asked && aiming.AutoAimTarget;
    }
    // Called even when no attack is asked for, since the rest of the step needs the attack state
    // either way.
    const AttackState attack = UpdateAttackState(asked);
    if (attack.CanAttack) Attack();
    return attack;
}

// Sprint goes before aiming, aiming before crouching, and the flight toggle comes after them.
// While a change of the default state is pending, the first three are shut, so that the last
// branch can take over defMoveState and clear the flag.
void Player::UpdateMoveState(bool aiming) {
    const bool free = !needToSwitchDefMoveState;
    if (free && inputs.sprint && !inputs.fly) {
        // A sprint in mid-air without flying counts as Default until the feet are on the ground
        // again.
        const MoveState onFoot = animController->AnimOnGround ? MoveState::Sprint : MoveState::Default;
        state = IsFlying() ? MoveState::FlySprint : onFoot;
    } else if (free && aiming) {
        state = IsFlying() ? MoveState::FlyAim : MoveState::Aim;
    } else if (free && inputs.crouch) {
        state = MoveState::Crouch;
    } else if (inputs.fly && animController->UseSuperFly && animController->CanStartSuperFly()) {
        ToggleFlight();
    } else {
        state = defMoveState;
        needToSwitchDefMoveState = false;
    }
}

void Player::ToggleFlight() {
    // The button is read as held in each step, so without this pause one press would switch flight
    // on and off repeatedly.
    if (Time::Now() - moveStateSwitchTime < kFlightToggleInterval) return;
    if (IsFlying()) {
        ResetMoveState();
    } else {
        // Only the default changes here. The state itself follows in UpdateMoveState once the last
        // branch is reached.
        defMoveState = MoveState::Fly;
    }
    needToSwitchDefMoveState = true;
    moveStateSwitchTime = Time::Now();
}

void Player::ShowMoveState(MoveState previous, const AttackState& attack) {
    // Stands before the early return below, because a wall can come near or recede without any
    // change of state.
    if (nearWalls != animController->FlyNearWalls()) {
        nearWalls = !nearWalls;
        const char* inOpenAir = state == MoveState::FlySprint ? modes::kSuperFlySprint : modes::kSuperFly;
        SelectCamera(nearWalls ? modes::kSuperFlyNearWalls : inOpenAir);
    }
    if (state == previous) return;

    if (state == MoveState::Fly) Controls::SetControlsSubPanel(ControlsType::Character, kFlightPanel);
    if (state == MoveState::Default) Controls::SetControlsSubPanel(ControlsType::Character, kOnFootPanel);
    if (const auto configuration = CameraFor(state, attack)) SelectCamera(*configuration);
}

void Player::Animate(AttackState attack) {
    if (MoveToCar || IsSwiming || PlayerInteractionsManager::Instance()->inVehicle) {
        // Keeps the two weapon types and clears the rest, so the pose still fits the weapon while
        // no attack or aiming is shown. The attack is a copy, so the caller's stays as it was.
        attack = {.RangedWeaponType = attack.RangedWeaponType, .MeleeWeaponType = attack.MeleeWeaponType};
    }
    animController->Move({
        .camMove = move,
        .inputMove = Vec3::FromXY(inputs.moveInput),
        .lookPos = Host().Position() + LookVector() * kLookDistance,
        .crouch = state == MoveState::Crouch,
        .jump = inputs.jump && !MoveToCar,
        .die = Dead,
        .reset = inputs.reset,
        .sprint = inputs.sprint && !MoveToCar,
        .shootRope = inputs.shootRope,
        .AttackState = attack,
    });
}

void Player::Footsteps() {
    const float volume = SoundManager::Instance()->GetSoundValue();
    if (IsFlying()) {
        if (!AudioSource->IsPlaying()) {
            // The sounds are taken from the default player, whichever model is flying.
            AudioSource->SetClip(Random().Pick(PlayerManager::Instance()->DefaulPlayer->FlySounds));
            AudioSource->Play();
        }
        FlyingSound = true;
        // The square keeps the effect small near the ground: at half of MaxHigh it is 0.25, which
        // adds about 0.19 to the pitch and 0.25 to the volume factor.
        const float altitude = engine::Square(Host().Position().y / animController->MaxHigh);
        AudioSource->Pitch = animController->MoveAmount() + kPitchGainAtMaxHeight * altitude;
        AudioSource->Volume = (animController->MoveAmount() + altitude) * volume;
        return;
    }
    // Clears the flag while testing it, so the source is stopped and reset just once, in the first
    // step after a flight.
    if (std::exchange(FlyingSound, false)) {
        AudioSource->Stop();
        AudioSource->Pitch = 1;
        AudioSource->Volume = volume;
    }
    Human::Footsteps();
}

}  // namespace game
