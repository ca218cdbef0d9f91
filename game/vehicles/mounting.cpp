#include "game/vehicles/mounting.h"

#include "game/core/pools/pool_manager.h"

namespace game {

Object& MountFromPool(Object& prefab, Object& parent) {
    Object& instance = PoolManager::Instance()->GetFromPool(prefab, parent.Position(), parent.Rotation());
    instance.SetParent(parent, engine::Keep::LocalPose);
    instance.SetLocalPose({}, {});
    return instance;
}

}  // namespace game
