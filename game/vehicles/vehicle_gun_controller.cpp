/*
 * Gives vehicle guns a shared way to deal bullet damage, taken from the weapon's own figure, and
 * to play the attack sound.
 */
#include "game/vehicles/vehicle_gun_controller.h"

#include "engine/audio/sound_source.h"
#include "game/actors/damage/hit_entity.h"
#include "game/weapons/weapon.h"

namespace game {

void VehicleGunController::OnCreate() {
    // The speaker may be missing; OverallWeaponAttackEvent then plays nothing.
    audioSource = Host().Find<engine::SoundSource>();
}

void VehicleGunController::InflictDamageEvent(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 hitPos,
                                              Vec3 hitVector, float defenceReduction) {
    victim.OnHit(DamageType::Bullet, owner, weapon.Damage, hitPos, hitVector, defenceReduction);
}

void VehicleGunController::OverallWeaponAttackEvent(Weapon& weapon) {
    if (audioSource) weapon.PlayAttackSound(audioSource);
}

}  // namespace game
