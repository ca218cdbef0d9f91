/*
 * Turns collider contacts of a melee weapon into damage, at most once for each victim in a swing.
 * Init ties the trigger to a holder and a weapon, and SetAttackStatus then opens and closes the
 * collider around each swing. A contact is traced to the whole body, checked against the holder,
 * the victims already struck and the factions, and passed to the weapon's InflictDamageEvent.
 */
#include "game/weapons/melee/melee_damage_trigger.h"

#include "engine/physics/collider.h"
#include "engine/reflect/description.h"
#include "game/actors/damage/body_part_damage_reciever.h"
#include "game/actors/damage/ragdoll_bone.h"
#include "game/actors/factions/factions_manager.h"
#include "game/core/globals/game_manager.h"
#include "game/player/player.h"
#include "game/weapons/melee/melee_weapon.h"

namespace game {
namespace {

/// The whole body, standing or fallen, that a collider is part of.
Ref<HitEntity> VictimOf(const engine::Collider& collider) {
    const Ref<HitEntity> entity = collider.Host().Find<HitEntity>();
    // A bone of a ragdoll stands for the body it belongs to, so hits on several bones count as one
    // victim.
    if (const auto bone = entity.As<IRagdollBone>()) return bone->WholeBody();
    return WholeOf(entity);
}

}  // namespace

ENGINE_TYPE(MeleeDamageTrigger);
ENGINE_TYPE(MeleeDamageTriggerPlayer);

void MeleeDamageTrigger::Describe(Description<MeleeDamageTrigger>& type) {
    type.Field("DebugLog", &MeleeDamageTrigger::DebugLog).Field("DamageTrigger", &MeleeDamageTrigger::DamageTrigger);
}

void MeleeDamageTriggerPlayer::Describe(Description<MeleeDamageTriggerPlayer>& type) {
    type.Extends<MeleeDamageTrigger>().Field("Playerplayer", &MeleeDamageTriggerPlayer::Playerplayer);
}

void MeleeDamageTrigger::Init(MeleeWeapon& weapon) {
    // The whole Use is replaced, which also empties the list of struck victims. Inactive objects
    // are searched too, because MeleeWeapon::Init calls this before it activates the trigger's
    // object.
    use_ = {.Owner = WholeOf(Host().FindInParents<HitEntity>(engine::Search::IncludeInactive)), .Weapon = weapon};
}

void MeleeDamageTrigger::SetAttackStatus(bool status) {
    if (!DamageTrigger) DamageTrigger = Host().Get<engine::Collider>();
    DamageTrigger->SetEnabled(status);
    // Cleared on opening only, so a victim can be struck again in the next swing but not twice in
    // this one.
    if (status) use_.Struck.clear();
}

void MeleeDamageTrigger::OnTriggerEnter(engine::Collider& other) {
    const Ref<HitEntity> victim = VictimOf(other);
    const Ref<HitEntity> owner = use_.Owner;
    if (!victim || !owner || victim == owner || engine::Contains(use_.Struck, victim)) return;
    if (DebugLog && GameManager::ShowDebugs()) Log::Info("Boom");
    // A friendly victim is left before it is recorded, so it takes no damage and makes no hit
    // sound.
    if (FactionsManager::Instance()->GetRelations(owner->Faction, victim->Faction) == Relations::Friendly) return;
    const Ref<MeleeWeapon> weapon = use_.Weapon;
    if (!weapon) return;

    // Recorded before the damage is dealt, so a further contact that the hit brings about finds
    // the victim already listed.
    use_.Struck.push_back(victim);
    const Vec3 position = Host().Position();
    // Points from the trigger to the victim's aim point: from (0, 1, 0) to (0, 1, 2) it is (0, 0,
    // 1).
    const Vec3 direction = (victim->AimPoint() - position).Normalized();
    weapon->InflictDamageEvent(*weapon, owner, *victim, position, direction, 0);
    weapon->PlayHitSound(position);
}

}  // namespace game
