/*
 * Remembers the ammunition kind whose stock was saved last and, on a press, leads to the shop
 * entry for that kind. OnStart subscribes to the container's save event, which overwrites
 * ammoTypes, and UseEquipmentItemAmmo later uses that value as an index into PatronsGameItem, so
 * the list must follow the enum's order.
 */
#include "game/ui/hud/player_equipment_ammo_display.h"

#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/ui/config.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/ammo/joint_ammo_container.h"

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
    JointAmmoContainer::OnAmmoSaved().Add(this, [this](AmmoTypes kind) { ammoTypes = kind; });
}

void PlayerEquipmentAmmoDisplay::UseEquipmentItemAmmo() {
    if (AmmoButton) AmmoButton->Click();
    const Ref<AmmoManager> ammo = AmmoManager::Instance();
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!ammo || !shop || !ammo->HasContainers()) return;
    // The enum value is the index. A negative one would wrap to a huge size_t and fail the same
    // range check as one past the end, and an empty slot is refused as well.
    const auto kind = static_cast<std::size_t>(ammoTypes);
    if (kind >= PatronsGameItem.size() || !PatronsGameItem[kind]) {
        Log::Error("The ammunition button has no item for {}", engine::EnumName(ammoTypes));
        return;
    }
    shop->SetTypeShop(TypeShop::Ammo);
    shop->JumptoCategoryItemAmmo(ItemsTypes::PatronContainer, *PatronsGameItem[kind]);
}

}  // namespace game
