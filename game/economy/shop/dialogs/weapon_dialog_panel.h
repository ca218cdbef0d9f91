#pragma once

#include "game/economy/shop/dialogs/shop_dialog_panel.h"

namespace game {

struct WeaponSlot;

/// The button of one of the player's weapon slots.
class DialogWeaponSlotHelper : public DialogSlotHelper {
public:
    const WeaponSlot& RelatedSlot() const;
};

/// Puts a weapon into the slot that the player picks, and sells the locked slots.
class WeaponDialogPanel : public ShopDialogPanel {
public:
    /// Offers the item that unlocks a slot, for a rewarded video or for its price. The action follows the purchase.
    static void BuyWeaponSlot(GameItem& weaponSlot, const engine::Action& additionalAction);

    void ProceedSlot(DialogSlotHelper& helper) override;
    void BuySlot(DialogSlotHelper& helper) override;

private:
    /// Also tells the button whether its slot is locked.
    bool CheckAvailable(DialogSlotHelper& helper, Ref<GameItem> item) const override;
    Ref<engine::Sprite> GetImage(const DialogSlotHelper& helper) const override;
};

}  // namespace game
