#include "game/ui/hud/player_equipment_ammo_display.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(PlayerEquipmentAmmoDisplay);

void PlayerEquipmentAmmoDisplay::Describe(Description<PlayerEquipmentAmmoDisplay>& type) {
    type.Field("ammoTypes", &PlayerEquipmentAmmoDisplay::ammoTypes);
}

}  // namespace game
