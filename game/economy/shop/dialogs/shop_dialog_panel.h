#pragma once

#include <vector>

#include "game/economy/items/game_item.h"
#include "game/economy/shop/dialogs/dialog_slot_helper.h"

namespace game {

/// A dialog in which the player picks the slot for an item. Each kind of slot has a subclass.
class ShopDialogPanel : public Component {
public:
    std::vector<ItemsTypes> DialogPanelTypes;  ///< the kinds of item that it serves
    std::vector<Ref<DialogSlotHelper>> DialogHelpers;

    /// Refreshes the buttons for this item, or for the last one when none is given.
    void UpdatePanel(Ref<GameItem> item = {});
    /// Closes it.
    void Deinit();

    virtual void ProceedSlot(DialogSlotHelper&) {}
    virtual void BuySlot(DialogSlotHelper&) {}

    static void Describe(Description<ShopDialogPanel>& type);

protected:
    virtual bool CheckAvailable(DialogSlotHelper&, Ref<GameItem>) const { return true; }
    virtual bool CheckHighlighted(const DialogSlotHelper&, Ref<GameItem>) const { return false; }
    virtual Ref<engine::Sprite> GetImage(const DialogSlotHelper&) const { return {}; }

    Ref<GameItem> currItem;
};

}  // namespace game
