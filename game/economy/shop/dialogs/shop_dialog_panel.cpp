/*
 * Pushes one item's state into each slot button of a dialog, asking the virtual hooks of the
 * subclass for availability, picture and highlight.
 */
#include "game/economy/shop/dialogs/shop_dialog_panel.h"

#include "engine/reflect/description.h"
#include "game/economy/shop/shop_manager.h"

namespace game {

ENGINE_TYPE(ShopDialogPanel);

void ShopDialogPanel::Describe(Description<ShopDialogPanel>& type) {
    type.Field("DialogPanelTypes", &ShopDialogPanel::DialogPanelTypes)
        .Field("DialogHelpers", &ShopDialogPanel::DialogHelpers)
        .Method("Deinit", &ShopDialogPanel::Deinit);
}

void ShopDialogPanel::UpdatePanel(Ref<GameItem> item) {
    // The item is remembered because the ProceedSlot overrides read it later, when the player
    // clicks.
    if (item) currItem = item;
    for (const Ref<DialogSlotHelper>& helper : DialogHelpers) {
        helper->UpdateSlot(CheckAvailable(*helper, currItem), GetImage(*helper), CheckHighlighted(*helper, currItem));
    }
}

void ShopDialogPanel::Deinit() {
    ShopManager::Instance()->CloseDialogPanel();
}

}  // namespace game
