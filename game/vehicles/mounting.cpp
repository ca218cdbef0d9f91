/*
 * Takes objects from the pool onto a parent, and strips weapons of their callbacks before
 * returning them.
 */
#include "game/vehicles/mounting.h"

#include "game/core/pools/pool_manager.h"
#include "game/weapons/weapon.h"

namespace game {

Object& MountFromPool(Object& prefab, Object& parent) {
    Object& instance = PoolManager::Instance()->GetFromPool(prefab, parent.Position(), parent.Rotation());
    instance.SetParent(parent, engine::Keep::LocalPose);
    instance.SetLocalPose({}, {});
    return instance;
}

void ReleaseToPool(Weapon& weapon) {
    // Cleared ahead of DeInit, so nothing raised during it reaches the former holder.
    weapon.InflictDamageEvent = {};
    weapon.PerformAttackEvent = {};
    weapon.DeInit();
    PoolManager::Instance()->ReturnToPool(weapon);
}

}  // namespace game
