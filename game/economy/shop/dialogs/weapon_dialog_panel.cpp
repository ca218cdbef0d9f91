/*
 * Equips a weapon into the picked slot, or starts the purchase of a slot that is still locked.
 * Each refresh checks the item against the slots of the player's default weapon set and, as a side
 * effect, marks the locked ones, so that their click goes to BuySlot rather than ProceedSlot.
 */
#include "game/economy/shop/dialogs/weapon_dialog_panel.h"

#include "engine/reflect/description.h"
#include "game/core/shell/constants.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/loadout/stuff_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/kit/universal_yes_no_panel.h"
#include "game/player/player_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

const WeaponSlot& SlotOf(const DialogSlotHelper& helper) {
    return dynamic_cast<const DialogWeaponSlotHelper&>(helper).RelatedSlot();
}

}  // namespace

ENGINE_TYPE(DialogWeaponSlotHelper);
ENGINE_TYPE(WeaponDialogPanel);

const WeaponSlot& DialogWeaponSlotHelper::RelatedSlot() const {
    return engine::At(PlayerManager::Instance()->DefaultWeaponController->WeaponSet.Slots, SlotIndex);
}

bool WeaponDialogPanel::CheckAvailable(DialogSlotHelper& helper, Ref<GameItem> item) const {
    const auto weapon = item.As<GameItemWeapon>();
    if (!weapon) return false;
    // Lock and fit are separate answers: a locked slot that takes this weapon still returns true,
    // which keeps its button clickable so that the slot can be offered for sale.
    helper.BuyFirst = !SlotOf(helper).Available();
    return SlotOf(helper).Takes(WeaponController::GetTargetSlot(*weapon->Weapon));
}

Ref<engine::Sprite> WeaponDialogPanel::GetImage(const DialogSlotHelper& helper) const {
    const WeaponSlot& slot = SlotOf(helper);
    if (!slot.Available()) return ShopManager::Instance()->ShopIcons.LockedSlotSprite;
    return slot.WeaponPrefab ? slot.WeaponPrefab->image : nullptr;
}

void WeaponDialogPanel::ProceedSlot(DialogSlotHelper& helper) {
    StuffManager::Instance()->EquipWeapon(*currItem.As<GameItemWeapon>(), helper.SlotIndex, false);
    Deinit();
}

void WeaponDialogPanel::BuySlot(DialogSlotHelper& helper) {
    BuyWeaponSlot(*SlotOf(helper).BuyToUnlock, {});
}

void WeaponDialogPanel::BuyWeaponSlot(GameItem& weaponSlot, const engine::Action& additionalAction) {
    const ShopVariables& terms = weaponSlot.ShopVariables;
    // The action may run after this method has returned, so it holds its own copy of
    // additionalAction. The item is captured by reference and must still exist then.
    const engine::Action purchase(&weaponSlot, [&weaponSlot, additionalAction] {
        const Ref<ShopManager> shop = ShopManager::Instance();
        weaponSlot.ShopVariables.AdsPrice ? shop->BuyByAds(weaponSlot) : shop->Buy(weaponSlot, 0);
        shop->UpdateDialogPanel();
        additionalAction();
    });

    // An item with an ads price skips the question and goes straight to the video; the action
    // tests AdsPrice again to pick the matching way to pay.
    if (terms.AdsPrice) return AdsManager::Instance()->ShowRewardVideo(purchase, Constants::RW_UNLOCKSLOT);
    // The offer appears even when it can't be accepted; only its yes button is disabled.
    UniversalYesNoPanel::Instance()->DisplayOffer({
        .header = "Buy slot?",
        .message = fmt::format("Do you realy want to buy {} for {} gems?", terms.Name, terms.price),
        .onYesAction = purchase,
        .disableYesBitton =
            !ShopManager::ItemAvailableForBuy(weaponSlot) || !ShopManager::EnoughMoneyToBuyItem(weaponSlot),
    });
}

}  // namespace game
