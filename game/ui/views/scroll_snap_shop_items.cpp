#include "game/ui/views/scroll_snap_shop_items.h"

#include "engine/audio/sound_source.h"
#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/economy/shop/shop_item.h"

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
        if (const auto button = pages[i]->FindInChildren<engine::Button>())
            button->Clicked.Add(this, [this, page] { m_ScrollSnap->TurnToPage(page); });
    }
}

void ScrollSnapShopItems::SelectionPageChangedHandle(int page) {
    if (m_AudioClipSnap) m_AudioClipSnap->Play();
    const std::vector<Ref<Object>> pages = m_ContentHolder->Children();
    if (page < 0 || page >= engine::Count(pages)) return;
    if (const auto item = engine::At(pages, page)->Find<ShopItem>()) item->OnClick();
}

}  // namespace game
