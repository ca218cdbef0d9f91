#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace game {

class ActivableImageComponent;
class ShopDialogPanel;

/// A slot's button in a dialog that asks where an item goes.
class DialogSlotHelper : public Component {
public:
    Ref<ShopDialogPanel> DialogPanel;
    bool BuyFirst = false;  ///< the slot is locked, and a click offers it for sale
    int SlotIndex = 0;
    Ref<engine::Button> Button;  ///< the one on its object when empty
    Ref<ActivableImageComponent> ButtonIcon;
    Ref<ActivableImageComponent> ItemIcon;
    Ref<Object> VideoAds;  ///< an optional badge, shown along with the icon

    void OnClick();
    void UpdateSlot(bool isAvailable, Ref<engine::Sprite> sprite, bool highlighted);

    static void Describe(Description<DialogSlotHelper>& type);
};

}  // namespace game
