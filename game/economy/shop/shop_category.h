#pragma once

#include "game/economy/shop/shop_element.h"

namespace game {

/// A category's header on the shop's screen; a click opens its list.
class ShopCategory : public ShopElement {
public:
    Ref<Object> Container;  ///< holds the category's entries

    /// Also hides the list.
    void Setup(game::GameItem& item) override;
    void OnClick();

    static void Describe(Description<ShopCategory>& type);
};

}  // namespace game
