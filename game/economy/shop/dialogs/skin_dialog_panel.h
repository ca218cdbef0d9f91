#pragma once

#include "game/actors/body/skin_slot.h"
#include "game/economy/shop/dialogs/dialog_slot_helper.h"
#include "game/economy/shop/dialogs/shop_dialog_panel.h"

namespace game {

/// The button of one of the body's outfit slots.
class DialogSkinSlotHelper : public DialogSlotHelper {
public:
    SkinSlot SlotType = SkinSlot::Body;

    static void Describe(Description<DialogSkinSlotHelper>& type);
};

/// Shows what the body wears in each slot. The slots only show; an outfit goes where its item says.
class SkinDialogPanel : public ShopDialogPanel {
public:
    static void Describe(Description<SkinDialogPanel>& type);

private:
    bool CheckAvailable(DialogSlotHelper&, Ref<GameItem>) const override { return false; }
    Ref<engine::Sprite> GetImage(const DialogSlotHelper& helper) const override;
};

}  // namespace game
