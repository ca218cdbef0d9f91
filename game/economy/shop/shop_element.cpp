/*
 * Binds an item to an element of the shop's screen and switches its background and icon together
 * between the two looks.
 */
#include "game/economy/shop/shop_element.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "game/economy/items/game_item.h"
#include "game/kit/activable_image.h"

namespace game {

ENGINE_TYPE(ShopElement);

void ShopElement::Describe(Description<ShopElement>& type) {
    type.Field("typeWeaponChecking", &ShopElement::typeWeaponChecking)
        .Field("GameItem", &ShopElement::GameItem)
        .Field("back", &ShopElement::back)
        .Field("icon", &ShopElement::icon);
}

void ShopElement::Setup(game::GameItem& item) {
    GameItem = item;
    // Clears the selected look, which an element set up again could still have from its former
    // item.
    SetActivate(false);
    if (icon) icon->Image().Sprite = item.ShopVariables.ItemIcon;
}

void ShopElement::SetActivate(bool value) const {
    for (const Ref<ActivableImageComponent>& image : {back, icon}) {
        if (image && !image->CheckState(value)) image->SetState(value);
    }
}

}  // namespace game
