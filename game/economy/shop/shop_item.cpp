/*
 * Sets up an entry's sale badge once, when the entry is created, and hands a click first to the
 * shop manager and then to analytics.
 */
#include "game/economy/shop/shop_item.h"

#include "engine/reflect/description.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "game/economy/shop/sales_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/services/analytics/app_event_tracker.h"

namespace game {

ENGINE_TYPE(ShopItem);

void ShopItem::Describe(Description<ShopItem>& type) {
    type.Extends<ShopElement>()
        .Field("SaleImage", &ShopItem::SaleImage)
        .Field("SaleLabel", &ShopItem::SaleLabel)
        .Method("OnClick", &ShopItem::OnClick);
}

void ShopItem::OnCreate() {
    // The entry's own picture shows only through the selected look of its images.
    if (const Ref<engine::Graphic> graphic = Host().Find<engine::Graphic>()) graphic->Color = {1, 1, 1, 0};
    if (!SaleImage) return;
    std::string label;
    // An entry without an item counts as having no sale. The label is written only from 1 percent
    // up; at 0 the badge is hidden along with whatever text it holds.
    const int percent = GameItem ? SalesManager::GetSale(GameItem->ID, label) : 0;
    if (percent >= 1 && SaleLabel) SaleLabel->Text = label;
    SaleImage->SetActive(percent >= 1);
}

void ShopItem::OnClick() {
    ShopManager::Instance()->SelectItem(*this);
    AppEventTracker::Push_ShopEvent(engine::EnumName(typeWeaponChecking), Host().Name(),
                                    Feature_SHOP::ACTION_NAME::_click_item, Feature_SHOP::ACTION_TYPE::_action);
}

}  // namespace game
