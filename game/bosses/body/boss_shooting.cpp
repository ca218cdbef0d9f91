/*
 * Carries out a boss's attack in two steps. Atack starts the weapon's animation, and the shot
 * follows when the clip's event calls ActionHandler through the stored callback.
 */
#include "game/bosses/body/boss_shooting.h"

#include "engine/audio/sound_source.h"
#include "engine/reflect/description.h"
#include "game/bosses/body/boss_animation_controller.h"
#include "game/bosses/body/boss_manager.h"
#include "game/bosses/weapons/boss_weapon.h"

namespace game {

ENGINE_TYPE(BossShooting);

void BossShooting::Describe(Description<BossShooting>& type) {
    type.Field("m_AnimationController", &BossShooting::m_AnimationController)
        .Field("manager", &BossShooting::manager)
        .Field("weapons", &BossShooting::weapons)
        .Field("m_ShootingAudio", &BossShooting::m_ShootingAudio);
}

void BossShooting::Atack(int weaponIndex) {
    BossWeapon& weapon = *engine::At(weapons, weaponIndex);
    m_WeaponIndex = weaponIndex;
    if (!m_AnimationController->CanPlayAction()) return;
    // A weapon without an animation clip cannot attack, since the clip's event is what triggers
    // the shot.
    if (weapon.IsReady() && weapon.weaponAnimationClip) {
        m_AnimationController->PlayAction(weapon.weaponAnimationClip,
                                          engine::Action(this, &BossShooting::ActionHandler));
    }
}

void BossShooting::ActionHandler() {
    BossWeapon& weapon = *engine::At(weapons, m_WeaponIndex);
    // Readiness is tested again because time has passed since the animation began. Without a shot
    // sound, neither the sound nor the shot happens.
    if (!weapon.weaponShotClip || !weapon.IsReady()) return;
    m_ShootingAudio->PlayOnce(weapon.weaponShotClip);
    weapon.Shot(1, manager);
}

}  // namespace game
