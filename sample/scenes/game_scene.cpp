#include "sample/scenes/game_scene.h"

#include "game/core/pools/pool_manager.h"
#include "sample/prelude.h"

namespace sample {

// Objects are created in hierarchy order, so each group may rely on those above it.
void BuildGameScene() {
    Object& managers = Object::Create("Managers");
    managers.CreateChild("PoolManager").Add<PoolManager>();
}

}  // namespace sample
