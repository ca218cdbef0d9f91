/*
 * Ties a snapping row of pages to the shop's selection. A tap only turns the page; the change of
 * page then comes back through SelectionPageChangedHandle, which clicks the shop item there. Page
 * numbers are the indices of the content's children, so their order must match the scroll view's
 * pages.
 */
#include "game/ui/views/scroll_snap_shop_items.h"

#include "engine/audio/sound_source.h"
#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/economy/shop/shop_item.h"
#include "game/economy/shop/shop_manager.h"

namespace game {

ENGINE_TYPE(ScrollSnapShopItems);

void ScrollSnapShopItems::Describe(Description<ScrollSnapShopItems>& type) {
    type.Field("m_ContentHolder", &ScrollSnapShopItems::m_ContentHolder)
        .Field("m_ScrollSnap", &ScrollSnapShopItems::m_ScrollSnap)
        .Field("m_AudioClipSnap", &ScrollSnapShopItems::m_AudioClipSnap)
        .Method("SelectionPageChangedHandle", &ScrollSnapShopItems::SelectionPageChangedHandle);
}

void ScrollSnapShopItems::OnCreate() {
    const std::vector<Ref<Object>> pages = m_ContentHolder->Children();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int page = static_cast<int>(i);
        // A child without a button is skipped but still uses up its index, so later buttons keep
        // the right page.
        if (const auto button = pages[i]->FindInChildren<engine::Button>())
            button->Clicked.Add(this, [this, page] { m_ScrollSnap->TurnToPage(page); });
    }
}

// A row has no page to turn to as it opens, and without this the shop would go on showing the item of the tab before.
void ScrollSnapShopItems::OnEnable() {
    const Ref<ShopManager> shop = ShopManager::Instance();
    // Goes straight to ShowPage, so opening a row plays no snap sound.
    if (shop && shop->IsOpen()) ShowPage(m_ScrollSnap->Page());
}

void ScrollSnapShopItems::SelectionPageChangedHandle(int page) {
    if (m_AudioClipSnap) m_AudioClipSnap->Play();
    ShowPage(page);
}

void ScrollSnapShopItems::ShowPage(int page) const {
    const std::vector<Ref<Object>> pages = m_ContentHolder->Children();
    if (page < 0 || page >= engine::Count(pages)) return;
    const Ref<ShopItem> item = engine::At(pages, page)->Find<ShopItem>();
    // The item already selected is not clicked a second time; a page without a shop item leaves
    // the selection alone.
    if (item && ShopManager::Instance()->CurrentSelectedItem != item) item->OnClick();
}

}  // namespace game
