/*
 * Lists the weapons' fields for reflection and fires the smash. A shot that passes the reload
 * check clones the prefab and hands the clone the damage multiplier and the boss.
 */
#include "game/bosses/weapons/boss_weapon.h"

#include "engine/animation/animation_clip.h"
#include "engine/audio/sound_clip.h"
#include "engine/reflect/description.h"
#include "game/bosses/body/boss_manager.h"
#include "game/bosses/weapons/shot_weapon.h"

namespace game {

ENGINE_TYPE(BossWeapon);
ENGINE_TYPE(Smash);

void BossWeapon::Describe(Description<BossWeapon>& type) {
    type.Field("weaponAnimationClip", &BossWeapon::weaponAnimationClip)
        .Field("weaponShotClip", &BossWeapon::weaponShotClip);
}

void Smash::Describe(Description<Smash>& type) {
    type.Extends<BossWeapon>()
        .Field("reloadTime", &Smash::reloadTime)
        .Field("m_ShotPosition", &Smash::m_ShotPosition)
        .Field("m_ShotPrefab", &Smash::m_ShotPrefab);
}

void Smash::Shot(float damageMul, Ref<BossManager> bossManager) {
    if (!IsReady()) return;
    // Holds the next ready moment: fired at 10 s with a reload of 1 s, it becomes 11. A call
    // without a boss spends the reload too.
    lastShotTime = Time::Now() + reloadTime;
    if (!bossManager) return;
    Object& shot = m_ShotPrefab->Clone(m_ShotPosition->Position(), Quat{});
    shot.Get<ShotWeapon>().Init(damageMul, bossManager);
}

}  // namespace game
