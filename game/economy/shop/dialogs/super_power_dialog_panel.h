#pragma once

#include "game/economy/shop/dialogs/shop_dialog_panel.h"

namespace game {

/// The button of one of the player's super-power slots.
class DialogSuperpowerSlotHelper : public DialogSlotHelper {
public:
    bool Active = false;  ///< its index counts among the active slots, and not the passive ones

    static void Describe(Description<DialogSuperpowerSlotHelper>& type);
};

/// Puts a super-power into the slot that the player picks.
class SuperPowerDialogPanel : public ShopDialogPanel {
public:
    void ProceedSlot(DialogSlotHelper& helper) override;

private:
    bool CheckAvailable(DialogSlotHelper& helper, Ref<GameItem> item) const override;
    Ref<engine::Sprite> GetImage(const DialogSlotHelper& helper) const override;
};

}  // namespace game
