#pragma once

#include "game/economy/shop/shop_element.h"

namespace engine {
class Label;
}

namespace game {

/// An entry of a category's list; a click selects its item. It wears a badge while the item is on sale.
class ShopItem : public ShopElement {
public:
    Ref<Object> SaleImage;
    Ref<engine::Label> SaleLabel;

    void OnClick();

    static void Describe(Description<ShopItem>& type);

private:
    void OnCreate() override;
};

}  // namespace game
