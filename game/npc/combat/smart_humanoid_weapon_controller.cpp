/*
 * Arms one NPC at a time with a weapon kit borrowed from a pool, and keeps at most one weapon in
 * hand. Init attaches the kit and draws a first weapon; DeInit puts the weapon away and returns
 * the kit, and everything tied to the current NPC lives in use_ between the two. Every switch goes
 * through ChangeWeapon and PutAwayWeapon, which hook and unhook the weapon's events.
 * UpdateAttackState reports what the weapon could do now without striking, and the weapon's events
 * bring back sound, flash and damage when an attack takes place.
 */
#include "game/npc/combat/smart_humanoid_weapon_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/reflect/description.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/body/specific_npc_links.h"
#include "game/npc/combat/weapon_for_smart_humanoid_npc.h"
#include "game/npc/status/base_status_npc.h"
#include "game/weapons/melee/melee_weapon.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game {
namespace {

// Only a gun with finite ammunition can fail this, when its count is down to 0. Melee weapons and
// guns with endless ammunition pass.
bool IsUsable(Ref<Weapon> weapon) {
    const auto gun = weapon.As<RangedWeapon>();
    return !gun || !gun->IsFiniteAmmo || gun->AmmoCount() > 0;
}

void InflictDamage(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 hitPos, Vec3 hitVector,
                   float defenceReduction) {
    victim.OnHit(weapon.WeaponDamageType, owner, weapon.Damage, hitPos, hitVector, defenceReduction);
}

}  // namespace

ENGINE_TYPE(SmartHumanoidWeaponController);

void SmartHumanoidWeaponController::Describe(Description<SmartHumanoidWeaponController>& type) {
    type.Field("WeaponAudio", &SmartHumanoidWeaponController::WeaponAudio);
}

void SmartHumanoidWeaponController::Init(BaseNPC& npc) {
    use_ = {.Owner = npc.StatusNpc};
    use_.Kit = PoolManager::Instance()->GetFromPool(npc.SpecificNpcLinks->UsingWeapons);
    use_.Kit->Host().SetParent(Host(), engine::Keep::LocalPose);
    Weapons = use_.Kit->Init(*npc.SpecificNpcLinks);

    // A lone weapon is drawn directly, because ActivateWeaponByType refuses to switch when there
    // are fewer than two. Otherwise a gun with ammunition is preferred to a melee weapon.
    if (Weapons.size() == 1) {
        ChangeWeapon(*Weapons.front());
    } else if (!ActivateWeaponByType(WeaponArchetype::Ranged)) {
        ActivateWeaponByType(WeaponArchetype::Melee);
    }
}

void SmartHumanoidWeaponController::DeInit() {
    // Has to come before the kit goes back to the pool, or the pooled weapon would keep callbacks
    // into this controller.
    PutAwayWeapon();
    Weapons.clear();
    use_.Kit->DeInit();
    PoolManager::Instance()->ReturnToPool(use_.Kit);
    use_ = {};
}

/// An NPC is switched off while it lies knocked down, which cuts short a reload or a swing.
void SmartHumanoidWeaponController::OnEnable() {
    CheckReloadOnWakeUp();
    if (const auto melee = use_.Held.As<MeleeWeapon>()) melee->DamageTriggerActivator(true);
}

void SmartHumanoidWeaponController::CheckReloadOnWakeUp() {
    const auto gun = use_.Held.As<RangedWeapon>();
    // An empty cartridge is treated like a reload that was cut short: both go straight to
    // RechargeFinish, without a new wait.
    if (gun && (gun->IsRecharging || gun->IsCartridgeEmpty())) gun->RechargeFinish();
}

// Needs a weapon in hand, as Held is dereferenced without a test.
WeaponArchetype SmartHumanoidWeaponController::CurrentArchetype() const {
    return use_.Held->Archetype;
}

bool SmartHumanoidWeaponController::CheckCurrentWeaponAmmoExist() const {
    return IsUsable(use_.Held);
}

// Returns whether a weapon of this type is now in hand. One already held counts even without
// ammunition, while a replacement must be usable. On false the current weapon stays.
bool SmartHumanoidWeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    if (use_.Held && use_.Held->Archetype == archetype) return true;
    if (Weapons.size() < 2) return false;

    const auto found = std::ranges::find_if(
        Weapons, [&](const Ref<Weapon>& weapon) { return weapon->Archetype == archetype && IsUsable(weapon); });
    if (found == Weapons.end()) return false;
    ChangeWeapon(**found);
    return true;
}

void SmartHumanoidWeaponController::ChangeWeapon(Weapon& weapon) {
    if (use_.Held.Get() == &weapon) return;
    // The old weapon is unhooked and hidden first, while Held still points to it.
    PutAwayWeapon();

    use_.Held = weapon;
    ShowWeapon();
    weapon.Init();
    weapon.PerformAttackEvent = {this, &SmartHumanoidWeaponController::OnWeaponAttack};
    weapon.InflictDamageEvent = {this, InflictDamage};
    if (const auto gun = use_.Held.As<RangedWeapon>()) {
        gun->RechargeStartedEvent = {this, [this, gun](Weapon&) { gun->PlayRechargeSound(WeaponAudio); }};
    }
}

void SmartHumanoidWeaponController::PutAwayWeapon() {
    if (!use_.Held) return;
    // The events are cleared before DeInit, so nothing the weapon does while shutting down reaches
    // this controller. Held is emptied last because HideWeapon works through it.
    use_.Held->PerformAttackEvent = nullptr;
    use_.Held->InflictDamageEvent = nullptr;
    use_.Held->DeInit();
    HideWeapon();
    use_.Held = nullptr;
}

void SmartHumanoidWeaponController::ShowWeapon() {
    if (use_.Held) use_.Held->Host().SetActive(true);
}

void SmartHumanoidWeaponController::HideWeapon() {
    if (use_.Held) use_.Held->Host().SetActive(false);
}

AttackState SmartHumanoidWeaponController::UpdateAttackState(bool attack) {
    AttackState state;
    if (const auto gun = use_.Held.As<RangedWeapon>()) {
        // Reported even when there is no attack, so that the caller still learns which kind of gun
        // is held.
        state.RangedWeaponType = gun->RangedWeaponType;
        if (!attack) return state;
        state.Aim = true;
        state.RangedAttackState = gun->GetRangedAttackState();
        // Aiming goes with every wanted ranged attack, firing only with Shoot. For ShootInFriendly
        // the gun stays raised but CanAttack is false, and the combat controller steps aside.
        state.CanAttack = state.RangedAttackState == RangedAttackState::Shoot;
    } else if (const auto melee = use_.Held.As<MeleeWeapon>(); melee && attack) {
        state.MeleeWeaponType = melee->MeleeType;
        state.MeleeAttackState = melee->GetMeleeAttackState();
        state.CanAttack =
            state.MeleeAttackState != MeleeAttackState::None && state.MeleeAttackState != MeleeAttackState::Idle;
    }
    return state;
}

void SmartHumanoidWeaponController::AttackWithWeapon() {
    if (use_.Held && use_.Victim) use_.Held->Attack(*use_.Owner, use_.Victim);
}

void SmartHumanoidWeaponController::MeleeWeaponAttack(int meleeAttackState) {
    if (const auto melee = use_.Held.As<MeleeWeapon>()) melee->MeleeAttack(meleeAttackState);
}

// Called by the weapon through PerformAttackEvent, so sound and flash come with the attack itself
// and not with the order to attack.
void SmartHumanoidWeaponController::OnWeaponAttack(Weapon& weapon) {
    weapon.PlayAttackSound(WeaponAudio);
    if (const auto gun = Ref(weapon).As<RangedWeapon>()) gun->MakeShotFlash();
}

}  // namespace game
