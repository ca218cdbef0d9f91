#include "sample/scenes/game_scene.h"

#include "game/core/pools/pool_manager.h"
#include "sample/app_services.h"
#include "sample/prelude.h"
#include "sample/sounds/world_sounds.h"

namespace sample {

// Objects are created in hierarchy order, so each group may rely on those above it.
void BuildGameScene() {
    AddAppServices();
    Object& managers = Object::Create("Managers");
    managers.CreateChild("PoolManager").Add<PoolManager>();
    AddPointSounds(managers);
}

}  // namespace sample
