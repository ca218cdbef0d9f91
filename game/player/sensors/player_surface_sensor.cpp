/*
 * Extends the surface check of each step with drowning in a vehicle and with the depth for the
 * underwater effect.
 */
#include "game/player/sensors/player_surface_sensor.h"

#include "engine/reflect/description.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/world/water/underwater_effect.h"

namespace game {

ENGINE_TYPE(PlayerSurfaceSensor);

void PlayerSurfaceSensor::Describe(Description<PlayerSurfaceSensor>& type) {
    type.Extends<SurfaceSensor>().Field("player", &PlayerSurfaceSensor::player);
}

void PlayerSurfaceSensor::OnStep() {
    CheckSurface();
    // A seated player takes no physics step of its own.
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // Both references may be null, and then the drowning check is skipped.
    if (player && interactions && interactions->inVehicle) player->CheckDrowning();
    // When neither water test holds, the effect's depth is left alone.
    if (UnderwaterEffect::instance && (AboveWater() || InWater())) UnderwaterEffect::instance->SetDepth(waterHeight);
}

}  // namespace game
