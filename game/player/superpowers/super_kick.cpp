/*
 * Picks a target from the kick's trigger, offers the button while a kick is possible, and lands
 * the blow some time after the press. The trigger callbacks and the step maintain targetCollider,
 * the frame tests the conditions and starts the kick, and a delayed call sorts the target by layer
 * and applies damage, push and sound. The kicking flag belongs to the run rather than to one
 * instance, and getting into a vehicle is refused while it is set.
 */
#include "game/player/superpowers/super_kick.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/actors/body/animator_parameters.h"
#include "game/actors/body/transformer.h"
#include "game/camera_input/controls/controls.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/ragdoll/ragdoll_damage_reciever.h"
#include "game/npc/ragdoll/ragdoll_mark.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"
#include "game/world/props/pseudo_dynamic_object.h"

namespace game {
namespace {

constexpr float kCooldown = 3;      // seconds
constexpr float kPushHeight = 1;    // metres above the kicker, where the push lands
constexpr float kTumbleTorque = 1;  // about the kicker's down axis, so that what flies also spins

// Set by BeginKick; cleared by the blow, by the target leaving the trigger, or by Reset.
engine::RunState<bool> isKicking;

}  // namespace

ENGINE_TYPE(SuperKick);

void SuperKick::Describe(Description<SuperKick>& type) {
    type.Field("SuperKickButton", &SuperKick::SuperKickButton)
        .Field("TimeOffsetForAnimation", &SuperKick::TimeOffsetForAnimation)
        .Field("kickDamage", &SuperKick::kickDamage)
        .Field("HorizontalPushForce", &SuperKick::HorizontalPushForce)
        .Field("VerticalPushForce", &SuperKick::VerticalPushForce)
        .Field("IgnoreMass", &SuperKick::IgnoreMass)
        .Field("staminaForKick", &SuperKick::staminaForKick)
        .Field("multipliers", &SuperKick::multipliers)
        .Field("CharacterLayerIndex", &SuperKick::CharacterLayerIndex)
        .Field("SmallDynamicLayerIndex", &SuperKick::SmallDynamicLayerIndex)
        .Field("BigDynamicLayerIndex", &SuperKick::BigDynamicLayerIndex);
}

bool SuperKick::isInKickState() {
    return *isKicking;
}

void SuperKick::Reset() {
    *isKicking = false;
    SuperKickButton->SetActive(false);
}

void SuperKick::OnStart() {
    player = Host().FindInParents<Player>();
}

void SuperKick::OnTriggerStay(engine::Collider& other) {
    // The first collider seen keeps the place until it is dropped, so the target does not jump
    // about among several in the trigger.
    if (!targetCollider) targetCollider = other;
}

void SuperKick::OnTriggerExit(engine::Collider& other) {
    // Another collider leaving must neither drop the target nor end the kick.
    if (targetCollider != other) return;
    targetCollider = {};
    *isKicking = false;
}

void SuperKick::OnStep() {
    kickTimer -= Time::Delta();
    // Measured between the two objects' positions, so a target 6 metres off is dropped even if
    // part of it still touches the trigger.
    if (targetCollider && Distance(targetCollider->Host().Position(), player->Host().Position()) > MaxKickDistance) {
        targetCollider = {};
    }
}

void SuperKick::OnFrame() {
    // Done before the conditions are tested, so a target switched off since the last frame cannot
    // keep the button shown.
    if (targetCollider && !targetCollider->Host().IsActive()) targetCollider = {};
    const bool isAbleToKick = KickConditions();
    SuperKickButton->SetActive(isAbleToKick);
    if (isAbleToKick && Controls::GetButtonDown(SuperKickAxisName)) BeginKick();
}

bool SuperKick::KickConditions() const {
    // The timer runs on below zero and exactly 0 still refuses, so a new kick also has to wait for
    // its first step.
    if (!targetCollider || kickTimer >= 0 || !player->IsLive() || player->MoveToCar) return false;
    if (player->IsTransformer && player->Transformer->transformating) return false;
    const bool isGrounded = player->Host().Get<AnimationController>().AnimOnGround && !player->IsSwiming;
    return isGrounded && player->stats.stamina.Current >= staminaForKick;
}

// Cooldown and stamina are charged at the press, not at the blow, so a kick whose target is lost
// during the delay still costs both.
void SuperKick::BeginKick() {
    kickTimer = kCooldown;
    *isKicking = true;
    player->Host().Get<AnimationController>().MainAnimator->SetTrigger(animator_parameters::kDoAbility);
    player->stats.stamina.SetAmount(-staminaForKick);
    CallAfter(TimeOffsetForAnimation, &SuperKick::MainKickBehaviour);
}

// The flag drops first, so that every way out of the blow ends the kick. A big object without a
// body goes to KickSmallThing, which can work from a bare collider.
void SuperKick::MainKickBehaviour() {
    *isKicking = false;
    if (!targetCollider) return;
    const int layer = targetCollider->Host().Layer();
    const Ref<engine::Body> body = targetCollider->AttachedBody();

    if (layer == CharacterLayerIndex) {
        if (const auto status = body ? body->Host().Find<HumanoidStatusNPC>() : nullptr) KickNPC(*status);
    } else if (layer == BigDynamicLayerIndex && body) {
        KickBigThing(*body);
    } else if (layer == BigDynamicLayerIndex || layer == SmallDynamicLayerIndex) {
        KickSmallThing(*targetCollider);
    } else {
        Log::Error("Try to kick an unknown layer! {}", targetCollider->Host().Name());
    }
}

// Whether the blow kills is settled before the hit, because the ragdoll swap comes first and is
// given the health that would remain: 80 health and 100 damage pass -20. The push goes to the
// ragdoll's hips, so an NPC that is not swapped takes the damage but no push.
void SuperKick::KickNPC(HumanoidStatusNPC& status) const {
    status.BaseNPC->Rouse();
    const bool kills = status.DeadByDamage(kickDamage);
    if (kills) status.KilledByAbillity = WeaponNameList::Ability;
    if (status.Ragdollable && status.ReplaceOnRagdoll(status.Health.Current - kickDamage)) {
        Push(status.GetRagdollHips()->Get<engine::Body>(), multipliers.human);
    }
    Hit(status);
    // Its defence may have taken some of the blow, but it has been swapped for its corpse already.
    if (kills && status.Ragdollable && !status.Dead) status.Die(player);
    Sound(TypeOfSound::KickHumen);
}

// A prop is made dynamic before its own body is pushed. A target that is neither a prop nor part
// of a ragdoll gets no push and no sound.
void SuperKick::KickSmallThing(const engine::Collider& target) const {
    const Ref<engine::Body> body = target.AttachedBody();
    const Object& object = body ? body->Host() : target.Host();
    if (const auto prop = object.Find<PseudoDynamicObject>()) {
        prop->ReplaceOnDynamic();
        Push(*prop->OwnRigidbody(), multipliers.PDO);
        Sound(TypeOfSound::KickObj);
    } else if (const auto mark = object.FindInParents<RagdollMark>()) {
        if (const auto hips = mark->Host().Find<RagdollDamageReciever>()) Hit(*hips);
        Push(mark->Host().Get<engine::Body>(), multipliers.ragdoll);
        Sound(TypeOfSound::KickHumen);
    }
}

void SuperKick::KickBigThing(engine::Body& body) const {
    const auto vehicle = body.Host().Find<DrivableVehicle>();
    if (!vehicle) {
        Push(body, multipliers.PDO);
        return Sound(TypeOfSound::KickObj);
    }
    Hit(*vehicle->GetVehicleStatus());
    Push(body, vehicle->GetVehicleType() == VehicleType::Motorbike ? multipliers.motorcycle : multipliers.car);
    Sound(TypeOfSound::KickCar);
}

void SuperKick::Hit(HitEntity& victim) const {
    victim.OnHit(DamageType::MeleeHit, player, kickDamage, victim.AimPoint(), player->Host().Forward(), 0);
}

// With IgnoreMass the force grows with the mass, so light and heavy bodies gain the same speed. At
// a multiplier of 1, a body of 80 kilograms gets 56000 forward and 20000 up; without it, 700 and
// 250.
void SuperKick::Push(engine::Body& body, float multiplier) const {
    Log::Info("PUSH FORCE = {}", multiplier);
    const Vec3 force = Host().Forward() * HorizontalPushForce + Host().Up() * VerticalPushForce;
    body.AddForceAt(force * (IgnoreMass ? body.Mass() : 1) * multiplier, Host().Position() + Vec3::Up() * kPushHeight);
    body.AddTorque(-Host().Up() * kTumbleTorque);
}

void SuperKick::Sound(TypeOfSound sound) const {
    PointSoundManager::Instance()->PlaySoundAtPoint(Host().Position(), sound);
}

}  // namespace game
