#include "game/player/models/player_initializer.h"

#include "engine/reflect/description.h"
#include "game/actors/sensors/surface_sensor.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"
#include "game/weapons/holding/weapon_controller.h"

namespace game {

ENGINE_TYPE(PlayerInitializer);

void PlayerInitializer::Initialaize() {
    auto& locomotion = Host().Get<AnimationController>();
    // The controller reads stats, so the points spent on them must be known by now.
    auto& player = Host().Get<Player>();
    player.stats.UpdateSpentPoints();

    locomotion.Initialization();
    Host().Get<WeaponController>().Initialization();
    player.Initialization(true, true);
    locomotion.SurfaceSensor->Init();
}

}  // namespace game
