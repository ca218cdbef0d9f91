/*
 * Sells a weapon slot in one of two ways: an item with an AdsPrice goes straight to a rewarded
 * video, any other to a yes/no panel. Both are handed the same purchase action.
 */
#include "game/economy/shop/weapon_dialog_panel.h"

#include "game/core/shell/constants.h"
#include "game/economy/shop/shop_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/menus/universal_yes_no_panel.h"

namespace game {

void WeaponDialogPanel::BuyWeaponSlot(GameItem& weaponSlot, const engine::Action& additionalAction) {
    const ShopVariables& terms = weaponSlot.ShopVariables;
    // The purchase can run after this function has returned, so it holds its own copy of
    // additionalAction. The item is held by reference and must outlive the offer.
    const engine::Action purchase(&weaponSlot, [&weaponSlot, additionalAction] {
        const Ref<ShopManager> shop = ShopManager::Instance();
        weaponSlot.ShopVariables.AdsPrice ? shop->BuyByAds(weaponSlot) : shop->Buy(weaponSlot, 0);
        additionalAction();
    });

    if (terms.AdsPrice) return AdsManager::Instance()->ShowRewardVideo(purchase, Constants::RW_UNLOCKSLOT);
    // Both conditions are tested once, as the offer is built.
    UniversalYesNoPanel::Instance()->DisplayOffer({
        .header = "Buy slot?",
        .message = fmt::format("Do you realy want to buy {} for {} gems?", terms.Name, terms.price),
        .onYesAction = purchase,
        .disableYesBitton =
            !ShopManager::ItemAvailableForBuy(weaponSlot) || !ShopManager::EnoughMoneyToBuyItem(weaponSlot),
    });
}

}  // namespace game
