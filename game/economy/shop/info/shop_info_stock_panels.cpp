/*
 * Adds the owned count to the info panels of items held in stock. Each ShowInfo first checks the
 * item's class, then lets the default panel fill name, description and icon, and last writes its
 * own lines to InfoText. Ammunition differs by one more line, for its type.
 */
#include "game/economy/shop/info/shop_info_stock_panels.h"

#include "engine/base/utf8.h"
#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"

namespace game {

ENGINE_TYPE(ShopInfoPanelStock);
ENGINE_TYPE(ShopInfoPanelAmmo);
ENGINE_TYPE(ShopInfoPanelHealthKit);
ENGINE_TYPE(ShopInfoPanelBodyArmor);

void ShopInfoPanelStock::Describe(engine::Description<ShopInfoPanelStock>& type) {
    type.Extends<ShopInfoPanelDefault>().Field("InfoText", &ShopInfoPanelStock::InfoText);
}

std::string ShopInfoPanelStock::AmountLine(const GameItem& item) {
    // The count is read at the moment of the call, so a later change appears only when ShowInfo
    // runs again.
    return Caption("Current amount:") + Highlighted(std::to_string(ShopManager::OwnedCount(item)));
}

void ShopInfoPanelStock::ShowLines(std::string_view lines) const {
    // Capitals runs on the joined lines, so callers pass mixed case and the colour tags around
    // highlighted values survive.
    if (InfoText) InfoText->Text = Capitals(lines);
}

void ShopInfoPanelAmmo::Describe(engine::Description<ShopInfoPanelAmmo>& type) {
    type.Extends<ShopInfoPanelStock>();
}

void ShopInfoPanelAmmo::ShowInfo(const GameItem& incItem) {
    const auto* ammo = dynamic_cast<const GameItemAmmo*>(&incItem);
    // The return comes before any label is touched, so after a mismatch the panel keeps its former
    // content.
    if (!ammo) {
        Log::Warning("Пытался показать инфо о патронах для неизвестного типа предмета.");
        return;
    }
    ShopInfoPanelDefault::ShowInfo(incItem);
    ShowLines(Caption("AmmoType:") + Highlighted(AmmoName(ammo->AmmoType)) + "\n" + AmountLine(incItem));
}

void ShopInfoPanelHealthKit::Describe(engine::Description<ShopInfoPanelHealthKit>& type) {
    type.Extends<ShopInfoPanelStock>();
}

void ShopInfoPanelHealthKit::ShowInfo(const GameItem& incItem) {
    // The cast serves only as a check, as nothing is read from the health item itself.
    if (!dynamic_cast<const GameItemHealth*>(&incItem)) {
        Log::Warning("Пытался показать инфо о здоровье для неизвестного типа предмета.");
        return;
    }
    ShopInfoPanelDefault::ShowInfo(incItem);
    ShowLines(AmountLine(incItem));
}

void ShopInfoPanelBodyArmor::Describe(engine::Description<ShopInfoPanelBodyArmor>& type) {
    type.Extends<ShopInfoPanelStock>();
}

void ShopInfoPanelBodyArmor::ShowInfo(const GameItem& incItem) {
    if (!dynamic_cast<const GameItemBodyArmor*>(&incItem)) {
        Log::Warning("Пытался показать инфо о бронике для неизвестного типа предмета.");
        return;
    }
    ShopInfoPanelDefault::ShowInfo(incItem);
    ShowLines(AmountLine(incItem));
}

}  // namespace game
