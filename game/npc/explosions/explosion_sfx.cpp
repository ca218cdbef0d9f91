/*
 * Plays the sound of an explosion at a point and then, given a template, borrows an effect from
 * the pool and schedules its return. The sound comes before the template check, so an explosion
 * without an effect is still heard.
 */
#include "game/npc/explosions/explosion_sfx.h"

#include "engine/audio/sound_clip.h"
#include "engine/reflect/description.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/core/pools/pool_manager.h"

namespace game {

ENGINE_TYPE(ExplosionSFX);

void ExplosionSFX::Describe(Description<ExplosionSFX>& type) {
    type.Field("PrefabDestructTime", &ExplosionSFX::PrefabDestructTime);
}

void ExplosionSFX::Emit(Vec3 pos, Ref<Object> prefab, Ref<engine::SoundClip> customSound, float customVolume) {
    if (customSound) {
        PointSoundManager::Instance()->PlaySoundAtPoint(pos, customSound, customVolume);
    } else {
        PointSoundManager::Instance()->PlaySoundAtPoint(pos, TypeOfSound::Explosion);
    }

    if (!prefab) return Host().SetPosition(pos);
    PoolManager& pools = *PoolManager::Instance();
    pools.ReturnToPoolWithDelay(pools.GetFromPool(prefab, pos), PrefabDestructTime);
}

}  // namespace game
