/*
 * Sells the next VIP level as a shop item. SetupViews reads the current level, finds the item for
 * the one after it and fills the base view's price, columns and unlocks from it. Upgrade buys that
 * item through the shop and then calls SetupViews to show the following step.
 */
#include "game/ui/views/vip_view_controller.h"

#include <fmt/format.h>

#include "engine/reflect/description.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/localization/localization_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/ui/views/vip_level_view.h"

namespace game {
namespace {

// Only the percentage is coloured, as in +12.5%. No separator is added, so the key brings its own
// colon and space.
std::string BonusLine(std::string_view key, float percent) {
    return fmt::format("{}<color=orange>+{}%</color>", LocalizationManager::Translated(key), percent);
}

}  // namespace

ENGINE_TYPE(VipViewController);

void VipViewController::Describe(Description<VipViewController>& type) {
    type.Extends<LevelOfferView>()
        .Field("m_VipsGameItems", &VipViewController::m_VipsGameItems)
        .Method("Upgrade", &VipViewController::Upgrade);
}

void VipViewController::OnEnable() {
    m_PlayerInfoManager = PlayerInfoManager::Instance();
    m_ShopManager = ShopManager::Instance();
    SetupViews();
}

Ref<GameItemBonus> VipViewController::ItemFor(int vipLevel) const {
    // The level is the index: a table of six entries serves levels 0 to 5, and level 6 is logged
    // and gives an empty reference.
    if (vipLevel < 0 || vipLevel >= engine::Count(m_VipsGameItems)) {
        Log::Error("{} has no VIP item for level {}", Host().Path(), vipLevel);
        return {};
    }
    return engine::At(m_VipsGameItems, vipLevel);
}

void VipViewController::FillColumn(VipLevelView& view, int vipLevel) {
    view.SetVipLevel(fmt::format("{}", vipLevel));
    view.SetMoneyBonus(BonusLine("MONEY BONUS: ", m_PlayerInfoManager->GetVipMult(PlayerInfoType::Money, vipLevel)));
    view.SetExpBonus(BonusLine("EXP BONUS: ", m_PlayerInfoManager->GetVipMult(PlayerInfoType::Experience, vipLevel)));
}

void VipViewController::SetupViews() {
    if (!IsInitialized()) return;
    const int vip = m_PlayerInfoManager->GetInfoValue(PlayerInfoType::VipLvL);
    const int maximum = m_PlayerInfoManager->GetMaxValue(PlayerInfoType::VipLvL);
    // Has to come before the lookup, which at the maximum would ask for a level past the table and
    // log an error.
    if (ShowMaximum(vip >= maximum)) return;
    const Ref<GameItemBonus> item = ItemFor(vip + 1);
    // Without an item there is no price, so the panels stay as ShowMaximum left them.
    if (!item) return;

    ShowPrice(item->ShopVariables.price, item->ShopVariables.gemPrice, ShopManager::EnoughMoneyToBuyItem(*item));
    FillColumn(*m_CurrentVipView, vip);
    FillColumn(*m_NextVipView, vip + 1);
    ShowUnlocks(ItemsUnlockedAt(vip + 1, true));
    ShowAfterNext(vip, maximum);
}

void VipViewController::Upgrade() {
    if (!IsInitialized()) return;
    const int vip = m_PlayerInfoManager->GetInfoValue(PlayerInfoType::VipLvL);
    const int maximum = m_PlayerInfoManager->GetMaxValue(PlayerInfoType::VipLvL);
    // At the maximum this looks up the current level only to stay inside the table; the next line
    // then returns.
    const Ref<GameItemBonus> item = ItemFor(vip >= maximum ? vip : vip + 1);
    if (vip >= maximum || !item || !ShopManager::EnoughMoneyToBuyItem(*item)) return;
    // Neither the balance nor the level is changed here; that is left to the shop.
    m_ShopManager->Buy(item, 0);
    SetupViews();
}

}  // namespace game
