/*
 * Makes a shop element act as a category header: setup starts it with its list closed, and a click
 * hands the header itself to ShopManager to change the category.
 */
#include "game/economy/shop/shop_category.h"

#include "engine/reflect/description.h"
#include "game/economy/shop/shop_manager.h"

namespace game {

ENGINE_TYPE(ShopCategory);

void ShopCategory::Describe(Description<ShopCategory>& type) {
    type.Extends<ShopElement>().Field("Container", &ShopCategory::Container).Method("OnClick", &ShopCategory::OnClick);
}

void ShopCategory::Setup(game::GameItem& item) {
    ShopElement::Setup(item);
    if (Container) Container->SetActive(false);
}

void ShopCategory::OnClick() {
    ShopManager::Instance()->ChangeCategory(*this);
}

}  // namespace game
