/*
 * Provides the steps for showing a level offer: the maximum notice, the price, the items the next
 * level unlocks and the column two levels ahead. ShowMaximum hides the raise panel and the upgrade
 * button, ShowAfterNext and ShowPrice bring them back, so it has to run before those two.
 * ItemsUnlockedAt yields the kind of list that ShowUnlocks draws.
 */
#include "game/ui/views/level_offer_view.h"

#include "engine/base/utf8.h"
#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/bases/extension_methods.h"
#include "game/core/tools/strings_utility.h"
#include "game/economy/items/game_item.h"
#include "game/economy/items/items_manager.h"
#include "game/ui/views/game_item_view.h"
#include "game/ui/views/vip_level_view.h"

namespace game {
namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

ENGINE_TYPE(LevelOfferView);

void LevelOfferView::Describe(Description<LevelOfferView>& type) {
    type.Field("m_VipRaisePanel", &LevelOfferView::m_VipRaisePanel)
        .Field("m_VipMaxPanel", &LevelOfferView::m_VipMaxPanel)
        .Field("m_UpgradeButtonHolder", &LevelOfferView::m_UpgradeButtonHolder)
        .Field("m_UpgradeButton", &LevelOfferView::m_UpgradeButton)
        .Field("m_UpgradeCostLabel", &LevelOfferView::m_UpgradeCostLabel)
        .Field("m_GemIconId", &LevelOfferView::m_GemIconId)
        .Field("m_MoneyIconId", &LevelOfferView::m_MoneyIconId)
        .Field("m_CurrentVipView", &LevelOfferView::m_CurrentVipView)
        .Field("m_NextVipView", &LevelOfferView::m_NextVipView)
        .Field("m_AfterNextVipView", &LevelOfferView::m_AfterNextVipView)
        .Field("m_GameItemViewObject", &LevelOfferView::m_GameItemViewObject);
}

// Returns its argument, so a caller can test the result and skip the rest of the offer at the
// maximum.
bool LevelOfferView::ShowMaximum(bool atMaximum) {
    Show(m_VipRaisePanel, false);
    Show(m_VipMaxPanel, atMaximum);
    Show(m_UpgradeButtonHolder, false);
    return atMaximum;
}

void LevelOfferView::ShowPrice(int cost, bool inGems, bool affordable) {
    // Amount and currency icon share one label, with the icon's id appended as text after a space.
    m_UpgradeCostLabel->Text = StringsUtility::FormatNumber(cost) + " " + (inGems ? m_GemIconId : m_MoneyIconId);
    m_UpgradeButton->Interactable = affordable;
    Show(m_UpgradeButtonHolder, true);
}

void LevelOfferView::ShowUnlocks(const std::vector<Ref<GameItem>>& items) {
    // Icons of an earlier offer stay in the hidden block until a list with items replaces them.
    if (items.empty()) {
        m_NextVipView->ActivateUnlockItem(false);
        return;
    }
    Object& content = *m_NextVipView->GetUnlockItemsContent();
    DestroyChildrens(content);
    for (const Ref<GameItem>& item : items) {
        // Items are dereferenced unchecked, so the list must hold no null; ItemsUnlockedAt already
        // leaves those out.
        m_GameItemViewObject->Host().Clone(content).Get<GameItemView>().SetIcon(item->ShopVariables.ItemIcon);
    }
    m_NextVipView->ActivateUnlockItem(true);
}

std::vector<Ref<GameItem>> LevelOfferView::ItemsUnlockedAt(int level, bool vip) {
    std::vector<Ref<GameItem>> items;
    const Ref<ItemsManager> registry = ItemsManager::Instance();
    if (!registry) return items;
    for (const auto& [id, item] : registry->Items) {
        // Matches the exact level, not those below it: at level 5 an item for level 4 is not
        // listed. The flag decides whether the VIP level or the player level is compared.
        if (item && (vip ? item->ShopVariables.VipLvl : item->ShopVariables.playerLvl) == level) items.push_back(item);
    }
    return items;
}

void LevelOfferView::ShowAfterNext(int level, int maximum) {
    // With a maximum of 5, level 3 fills the column for level 5, while level 4 would need level 6
    // and hides it.
    const bool shown = level + 2 <= maximum;
    m_AfterNextVipView->Host().SetActive(shown);
    if (shown) FillColumn(*m_AfterNextVipView, level + 2);
    Show(m_VipRaisePanel, true);
}

}  // namespace game
