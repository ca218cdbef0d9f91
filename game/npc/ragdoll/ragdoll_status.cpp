/*
 * Keeps a fallen body's health, puts hit boxes on its main bones and decides when it is still
 * enough to get up. Init collects the limbs and ties each hit box to this status; the boxes then
 * send damage back to OnHit, and a death goes on through OnDie to the body that the ragdoll
 * replaced. CheckWakeUpAbility starts a routine that polls the limbs' speed and tells
 * RagdollWakeUper when they rest. DeInit stops that routine, removes the boxes and empties the
 * lists for the next fall.
 */
#include "game/npc/ragdoll/ragdoll_status.h"

#include "engine/physics/body.h"
#include "engine/reflect/description.h"
#include "game/actors/body/bone_names.h"
#include "game/actors/body/hero.h"
#include "game/actors/sensors/character_water_sensor.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/ragdoll/ragdoll_damage_reciever.h"
#include "game/npc/ragdoll/ragdoll_wake_uper.h"
#include "game/player/entity_manager.h"

namespace game {
namespace {

constexpr std::string_view kHeadName = bone_names::kHead;
constexpr std::string_view kChestName = bone_names::kChest;
constexpr std::string_view kSourcedBonesNames[] = {
    bone_names::kHips,      kHeadName,          kChestName,        bone_names::kUpperArmL,
    bone_names::kUpperArmR, bone_names::kShinL, bone_names::kShinR};
constexpr float kHeadDamageMultiplier = 5;
constexpr float kDefaultDamageMultiplier = 1;
constexpr float kToSpecificBodyForceCounter = 1.5f;

// No limb may be faster than this, in m/s, for the body to get up.
constexpr float kCanNotWakeUpSpeedPlayer = 0.3f;
constexpr float kCanNotWakeUpSpeedNpc = 0.1f;
constexpr float kBeginCheckWakeUpAbilityTime = 1;  // seconds
constexpr float kCheckWakeUpAbilityPeriod = 1;     // seconds

}  // namespace

ENGINE_TYPE(RagdollStatus);

void RagdollStatus::Describe(Description<RagdollStatus>& type) {
    type.Extends<HitEntity>()
        .Field("BoneSource", &RagdollStatus::BoneSource)
        .Field("WaterSensor", &RagdollStatus::WaterSensor);
}

void RagdollStatus::Init(float maxHp, float currentHp, const game::Defence& newDefence, Object& rootObject,
                         game::Faction newFaction) {
    EntityManager::Instance()->RegisterLivingRagdoll(*this);
    wakeUper = Host().Get<RagdollWakeUper>();
    Health.Max = maxHp;
    Health.Current = currentHp;
    Defence = newDefence;
    Faction = newFaction;
    Dead = false;
    ForgetLastHit();

    use_.Limbs = rootObject.FindAllInChildren<engine::Body>();
    if (WaterSensor) {
        WaterSensor->Reset();
        WaterSensor->Init(this);
    }
    AddHitBoxes(rootObject);
}

void RagdollStatus::AddHitBoxes(Object& root) {
    for (const Ref<engine::Body>& limb : use_.Limbs) {
        Object& bone = limb->Host();
        // A bone needs both a body and a listed name to get a box. The head's multiplier of 5
        // turns a direct hit of 10 into 50.
        if (!engine::Contains(kSourcedBonesNames, bone.Name())) continue;

        auto& hitBox = bone.FindOrAdd<RagdollDamageReciever>();
        engine::AddUnique(use_.HitBoxes, hitBox);
        hitBox.RdStatus = this;
        hitBox.Faction = Faction;
        hitBox.rootParent = root;
        hitBox.DamageMultiplier = bone.Name() == kHeadName ? kHeadDamageMultiplier : kDefaultDamageMultiplier;

        // A chest box that still holds a sensor keeps it, so no second one is taken from the pool.
        if (bone.Name() == kChestName && BoneSource && !hitBox.RecieverSensor) {
            hitBox.RecieverSensor = PoolManager::Instance()->GetFromPool(BoneSource, bone.Position(), bone.Rotation());
            hitBox.RecieverSensor->SetParent(bone);
        }
    }
}

void RagdollStatus::DeInit() {
    StopRoutines();
    for (const Ref<RagdollDamageReciever>& hitBox : std::exchange(use_, {}).HitBoxes) {
        if (!hitBox) continue;
        hitBox->DeInit();
        hitBox->DestroyNow();  // the same ragdoll may be needed again within the frame
    }
    EntityManager::Instance()->UnregisterRagdoll(*this);
}

void RagdollStatus::CheckWakeUpAbility() {
    StartRoutine(WakeUpOnceAtRest());
}

Routine RagdollStatus::WakeUpOnceAtRest() {
    co_await engine::Seconds(kBeginCheckWakeUpAbilityTime);
    // A moving body is checked about once a second, and each failed check gives TryWakeup a chance
    // to help.
    while (!IsAtRest()) {
        wakeUper->TryWakeup();
        co_await engine::Seconds(kCheckWakeUpAbilityPeriod);
    }
    // A dead hero's ragdoll may not have been ended yet when this is reached, hence the test.
    if (!Dead) wakeUper->SetRagdollWakeUpStatus(true);
}

bool RagdollStatus::IsAtRest() const {
    const float limit = wakeUper->IsPlayer() ? kCanNotWakeUpSpeedPlayer : kCanNotWakeUpSpeedNpc;
    // One fast limb is enough to fail: 0.2 m/s passes for a player but not for an NPC. With no hit
    // boxes the body counts as at rest.
    return std::ranges::none_of(use_.HitBoxes, [&](const auto& hitBox) { return hitBox->Magnitude() > limit; });
}

void RagdollStatus::ApplyForce(const engine::Body& appliedBodyPart, Vec3 force) {
    for (const Ref<engine::Body>& limb : use_.Limbs) {
        // A velocity change ignores mass, so a force of 0.5 adds 0.5 m/s to an ordinary limb and
        // 0.75 m/s to the given one.
        const float share = limb.Get() == &appliedBodyPart ? kToSpecificBodyForceCounter : 1;
        limb->AddForce(force * share, engine::Push::VelocityChange);
    }
}

void RagdollStatus::StopLimbs() {
    for (const Ref<engine::Body>& limb : use_.Limbs) {
        limb->SetVelocity({});
        limb->SetAngularVelocity({});
    }
}

void RagdollStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    if (Dead) return;
    if (const Ref<HitEntity> origin = wakeUper->OriginHitEntity()) origin->KilledByAbillity = KilledByAbillity;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    wakeUper->OnHealthChange(damage);
}

void RagdollStatus::OnDie() {
    // Set first, so that a hit arriving while the body dies is dropped by OnHit.
    Dead = true;
    const Ref<HitEntity> origin = wakeUper->OriginHitEntity();
    if (!origin) return;

    origin->KilledByAbillity = KilledByAbillity;
    origin->Die(LastHitOwner);
    if (!origin.As<IHero>()) wakeUper->DeInitRagdoll(true);  // the hero's own death ends its ragdoll
}

void RagdollStatus::Drowning(float waterDepth, float) {
    wakeUper->Drowning(waterDepth);
    if (Dead) return;
    StopLimbs();
    OnDie();
}

}  // namespace game
