/*
 * Supplies the outfit dialog with the icon of the item worn in each slot, asking StuffManager
 * again at each refresh.
 */
#include "game/economy/shop/dialogs/skin_dialog_panel.h"

#include "engine/reflect/description.h"
#include "game/economy/items/game_item.h"
#include "game/economy/loadout/stuff_manager.h"

namespace game {

ENGINE_TYPE(DialogSkinSlotHelper);
ENGINE_TYPE(SkinDialogPanel);

void DialogSkinSlotHelper::Describe(Description<DialogSkinSlotHelper>& type) {
    type.Extends<DialogSlotHelper>().Field("SlotType", &DialogSkinSlotHelper::SlotType);
}

void SkinDialogPanel::Describe(Description<SkinDialogPanel>& type) {
    type.Extends<ShopDialogPanel>();
}

Ref<engine::Sprite> SkinDialogPanel::GetImage(const DialogSlotHelper& helper) const {
    // A plain DialogSlotHelper carries no slot type, so it gets no picture, and UpdateSlot then
    // disables its item image.
    const auto* slot = dynamic_cast<const DialogSkinSlotHelper*>(&helper);
    const Ref<GameItem> worn = slot ? StuffManager::ItemInSkinSlot(slot->SlotType) : Ref<GameItem>();
    return worn ? worn->ShopVariables.ItemIcon : nullptr;
}

}  // namespace game
