/*
 * Adds to an NPC's status the player's crimes, water, and the ragdoll that lies in its place. A
 * knockdown, a rope's pull and a death all lead to SwapForRagdoll, which poses a pooled ragdoll,
 * switches the body off and makes the ragdoll either one that wakes or a corpse. use_ remembers
 * that ragdoll and its waker, and a set ragdoll bars a second swap. Callbacks from the pool clear
 * these references when the pooled objects go back.
 */
#include "game/npc/status/humanoid_status_npc.h"

#include "engine/physics/body.h"
#include "engine/reflect/description.h"
#include "game/actors/body/hero.h"
#include "game/actors/body/hero_death.h"
#include "game/actors/body/ragdoll_rig.h"
#include "game/actors/body/rope_drag_ability.h"
#include "game/actors/factions/factions_manager.h"
#include "game/actors/sensors/character_water_sensor.h"
#include "game/core/globals/layer_names.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/combat/smart_humanoid_controller.h"
#include "game/npc/ragdoll/ragdoll_drowning.h"
#include "game/npc/ragdoll/ragdoll_wake_uper.h"
#include "game/player/player.h"
#include "game/weapons/holding/hero_manager.h"

namespace game {
namespace {

constexpr float kDeductedHpForDrowning = 12;
// A ragdoll starts off at the last hit's damage, capped and then divided, in m/s.
constexpr float kVelocityTreshold = 30;
constexpr float kVelocityReduction = 5;
constexpr float kRopePull = 6;

bool IsPlayersSide(Ref<HitEntity> entity) {
    return entity && entity->Faction == Faction::Player;
}

}  // namespace

ENGINE_TYPE(HumanoidStatusNPC);

void HumanoidStatusNPC::Describe(Description<HumanoidStatusNPC>& type) {
    type.Extends<BaseStatusNPC>()
        .Field("WaterSensor", &HumanoidStatusNPC::WaterSensor)
        .Field("Ragdollable", &HumanoidStatusNPC::Ragdollable)
        .Field("Ragdoll", &HumanoidStatusNPC::Ragdoll)
        .Field("RagdollDestroyTime", &HumanoidStatusNPC::RagdollDestroyTime)
        .Field("RagdollWakeUper", &HumanoidStatusNPC::RagdollWakeUper)
        .Field("IsTransformer", &HumanoidStatusNPC::IsTransformer);
}

void HumanoidStatusNPC::Init() {
    BaseStatusNPC::Init();
    // A corpse of the last life may still lie about; forgetting it lets this life have a ragdoll
    // of its own.
    use_ = {};
    if (WaterSensor) {
        WaterSensor->Reset();
        WaterSensor->Init(this);
    }
}

void HumanoidStatusNPC::DeInit() {
    // Pooled while it lies knocked down, it must not be stood up again later.
    if (use_.WakeUper) use_.WakeUper->DeInitRagdoll(true, false);
    use_ = {};
}

void HumanoidStatusNPC::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                              float defenceReduction) {
    // Reported before the damage, which may set Dead; a hit on a dead body is not a fresh attack.
    if (!Dead && IsPlayersSide(owner)) FactionsManager::Instance()->PlayerAttackHuman(*this);
    BaseStatusNPC::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void HumanoidStatusNPC::OnDie() {
    if (Dead) return;
    if (IsPlayersSide(LastHitOwner)) FactionsManager::Instance()->CommitedACrime();
    // A body still standing is swapped for a corpse; one already knocked down keeps its ragdoll,
    // whose waker is shut down. Both must precede the base call, which sends this body to the
    // pool.
    if (!use_.Ragdoll) {
        ReplaceOnRagdoll(false);
    } else if (use_.WakeUper) {
        use_.WakeUper->DeInitRagdoll(true, false);
    }
    BaseStatusNPC::OnDie();
}

void HumanoidStatusNPC::OnCollisionSpecific() {
    // Ragdollable is asked here and in Drag, but not in OnDie, so even an NPC that cannot be
    // knocked down can leave a corpse.
    if (Ragdollable) ReplaceOnRagdoll(true);
}

void HumanoidStatusNPC::Drowning(float waterHight, float drowningDamageCounter) {
    IsInWater = true;
    LastWaterHeight = waterHight;  // before the hit, whose corpse floats there
    // A counter of 0.5 takes 6 health. Without an owner the hit raises no alarm and is not
    // reported as the player's attack.
    OnHit(DamageType::Water, {}, drowningDamageCounter * kDeductedHpForDrowning, {}, {}, 0);
}

void HumanoidStatusNPC::Drag(const engine::RayHit& raycastHit, engine::Body& source) {
    if (!Ragdollable || Dead) return;
    // Roused before the swap, which switches the body off.
    if (const auto fighter = BaseNPC->Rouse()) fighter->AddTarget(IHeroManager::Instance()->Hero().As<HitEntity>());
    ReplaceOnRagdoll(true);
    // Asked of use_, because the swap gives nothing for an NPC that lies already, and that one
    // must be pulled too.
    if (const Ref<Object> hips = GetRagdollHips()) {
        RopeDragAbility::Push(hips->Get<engine::Body>(), kRopePull, kRopePull, {}, raycastHit, source);
    }
}

Ref<Object> HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp) {
    return SwapForRagdoll(canWakeUp, Health.Current);
}

Ref<Object> HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector) {
    const Ref<Object> ragdoll = ReplaceOnRagdoll(canWakeUp);
    // A ragdoll that lay there already is not returned, so it gets no impulse.
    if (ragdoll) RagdollRig::Hips(*ragdoll).Get<engine::Body>().AddForce(forceVector, engine::Push::Impulse);
    return ragdoll;
}

Ref<Object> HumanoidStatusNPC::ReplaceOnRagdoll(float health) {
    return SwapForRagdoll(health > 0, health);
}

Ref<Object> HumanoidStatusNPC::GetRagdollHips() const {
    return use_.Ragdoll ? &RagdollRig::Hips(*use_.Ragdoll) : nullptr;
}

Ref<Object> HumanoidStatusNPC::SwapForRagdoll(bool canWakeUp, float health) {
    if (!Ragdoll || use_.Ragdoll) return {};

    Ref<Object> special;
    // The special ragdoll depends on the last kind of damage; without one the NPC's own template
    // is used.
    if (!canWakeUp && !IsTransformer) special = HeroDeath::Instance()->GetSpecificRagdoll(LastDamageType);
    Object& ragdoll = TakePosedRagdoll(special ? *special : *Ragdoll);
    Host().SetActive(false);

    if (IsInWater) SetAfloat(ragdoll);
    if (canWakeUp) {
        AttachWakeUper(ragdoll, health);
    } else {
        LeaveCorpse(ragdoll);
    }
    return ragdoll;
}

Object& HumanoidStatusNPC::TakePosedRagdoll(Object& prefab) {
    PoolManager& pool = *PoolManager::Instance();
    try {
        use_.Ragdoll = pool.GetFromPool(prefab, Host().Position(), Host().Rotation());
    } catch (const engine::Error&) {
        throw engine::Error("Current ragdoll for object {} not inited!", Host().Name());
    }
    pool.AddBeforeReturnEvent(use_.Ragdoll, {this, &HumanoidStatusNPC::OnRagdollReturned});

    // The cap is written back to the field. Damage of 80 becomes 30 and starts the ragdoll at 30 /
    // 5 = 6 times the hit vector, damage of 10 at 2 times.
    LastDamage = std::min(LastDamage, kVelocityTreshold);
    // Kept off while its bones are moved, so that it starts moving from the finished pose.
    use_.Ragdoll->SetActive(false);
    RagdollRig::CopyTransformRecurse(*BaseNPC->RootModel, *use_.Ragdoll,
                                     engine::Layers::Index(layer_names::kSmallDynamic),
                                     LastHitVector * (LastDamage / kVelocityReduction));
    use_.Ragdoll->SetActive(true);
    return *use_.Ragdoll;
}

void HumanoidStatusNPC::OnRagdollReturned(Object& ragdoll) {
    // A corpse may outlast this body's next life, which may have a ragdoll of its own.
    if (use_.Ragdoll != Ref(ragdoll)) return;
    // One that is taken away alive, having sunk out of sight, must not leave this body switched off for ever.
    if (use_.WakeUper) use_.WakeUper->DeInitRagdoll(true);
    use_ = {};
}

void HumanoidStatusNPC::SetAfloat(Object& ragdoll) {
    auto& drowning = ragdoll.Add<RagdollDrowning>();
    drowning.Init(RagdollRig::Hips(ragdoll), LastWaterHeight);
    // Removed on the way back to the pool, or the ragdoll's next user would inherit the drowning.
    PoolManager::Instance()->AddBeforeReturnEvent(ragdoll, {&drowning, &RagdollDrowning::DestroyNow});
}

void HumanoidStatusNPC::AttachWakeUper(Object& ragdoll, float health) {
    if (!RagdollWakeUper) return;
    use_.WakeUper = game::RagdollWakeUper::AttachTo(ragdoll, *RagdollWakeUper);
    use_.WakeUper->Init(Host(), Health.Max, health, Defence, Faction);
    // The pooled component goes on to serve other bodies.
    PoolManager::Instance()->AddBeforeReturnEvent(use_.WakeUper, {this, [this](Object&) { use_.WakeUper = nullptr; }});
}

void HumanoidStatusNPC::LeaveCorpse(Object& ragdoll) {
    game::RagdollWakeUper::SetupRagdollMark(RagdollRig::Hips(ragdoll));
    if (RagdollDestroyTime > 0) PoolManager::Instance()->ReturnToPoolWithDelay(ragdoll, RagdollDestroyTime);
}

}  // namespace game
