/*
 * Draws one slot button of a shop dialog and sends its click to the dialog that owns it. The
 * dialog pushes state in through UpdateSlot, and a click travels back with the helper itself as
 * the argument, so the dialog can read the slot's index from it.
 */
#include "game/economy/shop/dialogs/dialog_slot_helper.h"

#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/economy/shop/dialogs/shop_dialog_panel.h"
#include "game/kit/activable_image.h"

namespace game {

ENGINE_TYPE(DialogSlotHelper);

void DialogSlotHelper::Describe(Description<DialogSlotHelper>& type) {
    type.Field("DialogPanel", &DialogSlotHelper::DialogPanel)
        .Field("BuyFirst", &DialogSlotHelper::BuyFirst)
        .Field("SlotIndex", &DialogSlotHelper::SlotIndex)
        .Field("Button", &DialogSlotHelper::Button)
        .Field("ButtonIcon", &DialogSlotHelper::ButtonIcon)
        .Field("ItemIcon", &DialogSlotHelper::ItemIcon)
        .Field("VideoAds", &DialogSlotHelper::VideoAds)
        .Method("OnClick", &DialogSlotHelper::OnClick);
}

void DialogSlotHelper::OnClick() {
    BuyFirst ? DialogPanel->BuySlot(*this) : DialogPanel->ProceedSlot(*this);
}

void DialogSlotHelper::UpdateSlot(bool isAvailable, Ref<engine::Sprite> sprite, bool highlighted) {
    // A dialog is filled as it opens, which is before its buttons start.
    if (!Button) Button = Host().Get<engine::Button>();
    Button->Interactable = isAvailable;
    // The highlight changes only the look: a slot that is highlighted but not available gets the
    // image state of an available one, while its button stays non-interactable.
    ButtonIcon->SetState(isAvailable || highlighted);
    ItemIcon->SetState(isAvailable || highlighted);

    const bool hasIcon = static_cast<bool>(sprite);
    ItemIcon->Image().Sprite = sprite;
    ItemIcon->Image().SetEnabled(hasIcon);
    if (VideoAds) VideoAds->SetActive(hasIcon);
}

}  // namespace game
