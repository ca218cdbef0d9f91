/*
 * Shows how many of one item the player owns and, on a press, uses one or opens the shop on it.
 * UpdateValue reads the stock directly, while later changes come through the shared stock event to
 * ChangeText. UseEquipmentItem chooses by the item's class and the current stock between
 * BodyArmorManager and OpenShopOnItem. Both gameItem and amountText are used unchecked, so they
 * must be set before the display is enabled.
 */
#include "game/ui/hud/player_equipment_item_display.h"

#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/economy/armor/body_armor_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/shop/shop_category.h"
#include "game/economy/shop/shop_item.h"
#include "game/economy/shop/shop_manager.h"

namespace game {
ENGINE_TYPE(PlayerEquipmentItemDisplay);

void PlayerEquipmentItemDisplay::Describe(Description<PlayerEquipmentItemDisplay>& type) {
    type.Field("gameItem", &PlayerEquipmentItemDisplay::gameItem)
        .Field("amountText", &PlayerEquipmentItemDisplay::amountText)
        .Field("shopButton", &PlayerEquipmentItemDisplay::shopButton)
        .Method("UpdateValue", &PlayerEquipmentItemDisplay::UpdateValue)
        .Method("UseEquipmentItem", &PlayerEquipmentItemDisplay::UseEquipmentItem);
}

void PlayerEquipmentItemDisplay::CallEvent(const GameItem& item, int amount) {
    ShopManager::OnStockChanged().Raise(item, amount);
}

void PlayerEquipmentItemDisplay::UpdateValue() {
    // A disabled display reads the count again when it is enabled.
    if (IsLive()) ListenWhileEnabled(ShopManager::OnStockChanged(), &PlayerEquipmentItemDisplay::ChangeText);
    // The event brings only changes, so the present count is read once here.
    const int owned = ShopManager::OwnedCount(*gameItem);
    ChangeText(*gameItem, owned);

    // Armour that was bought while the HUD was away is put on.
    if (std::exchange(initialized, true) && owned > 0 && gameItem.As<GameItemBodyArmor>()) {
        // The exchange returns the old flag, so the first call only sets it, even when nothing is
        // owned. With 2 owned at the first call the slider is left alone, and at a later enable it
        // is switched on.
        BodyArmorManager::Instance()->EnableSlider(true);
    }
}

void PlayerEquipmentItemDisplay::UseEquipmentItem() {
    // The cast gives an empty reference for another class, so a press does nothing for an item
    // that is neither armour nor a health kit.
    const bool armour = static_cast<bool>(gameItem.As<GameItemBodyArmor>());
    if (!armour && !gameItem.As<GameItemHealth>()) return;
    if (ShopManager::OwnedCount(*gameItem) <= 0) {
        OpenShopOnItem(armour ? TypeShop::BodyArmor : TypeShop::Health);
    } else if (armour) {
        BodyArmorManager::Instance()->ResurrectBodyArmor();
    } else {
        BodyArmorManager::Instance()->ResurrectHealth();
    }
}

void PlayerEquipmentItemDisplay::OpenShopOnItem(TypeShop type) const {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop || !shopButton) return;
    // The type is stored first, so that both the set-up and the button's click run with it in
    // place.
    shop->currentTypeShop = type;
    shop->SetUpOpenShop();
    shopButton->Click();
    // The item is shown selected, ready to buy.
    Ref<ShopItem> entry;
    // Both references are filled by GetShopItem. Either may stay empty, and then only its own step
    // is skipped.
    Ref<ShopCategory> category;
    shop->GetShopItem(gameItem->ID, entry, category);
    if (category) shop->ChangeCategory(*category);
    if (entry) shop->SelectItem(*entry);
}

void PlayerEquipmentItemDisplay::ChangeText(const GameItem& item, int amount) {
    // The event is shared by all items, so changes to others are dropped here by ID.
    if (item.ID == gameItem->ID) amountText->Text = std::to_string(amount);
}

}  // namespace game
