#include "game/ui/hud/player_equipment_ammo_display.h"

#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "game/economy/items/weapon_items.h"
#include "game/ui/config.h"

namespace game {

ENGINE_TYPE(PlayerEquipmentAmmoDisplay);

void PlayerEquipmentAmmoDisplay::Describe(Description<PlayerEquipmentAmmoDisplay>& type) {
    type.Field("PatronsGameItem", &PlayerEquipmentAmmoDisplay::PatronsGameItem)
        .Field("AmmoButton", &PlayerEquipmentAmmoDisplay::AmmoButton)
        .Field("ammoTypes", &PlayerEquipmentAmmoDisplay::ammoTypes)
        .Method("UseEquipmentItemAmmo", &PlayerEquipmentAmmoDisplay::UseEquipmentItemAmmo);
}

void PlayerEquipmentAmmoDisplay::OnStart() {
    Config::playerEquipmentAmmoDisplay = this;
}

void PlayerEquipmentAmmoDisplay::UseEquipmentItemAmmo() {
    if (AmmoButton) AmmoButton->Click();
}

}  // namespace game
