/*
 * Sells the player the next level by pricing the experience it takes. OnEnable fetches the
 * managers and fills the offer through SetupViews, which hands price, columns and unlocks to the
 * base view. Upgrade works the price out again, pays it, grants the experience and calls
 * SetupViews so that the offer moves on by a level.
 */
#include "game/ui/views/level_view_controller.h"

#include <fmt/format.h>

#include "engine/reflect/description.h"
#include "game/core/profile/profile_transaction.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/stats/level_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/ui/views/vip_level_view.h"

namespace game {
namespace {

/// A level brings one skill point.
constexpr char kSkillPointLine[] = "SP: <color=orange>+1</color>";

}  // namespace

ENGINE_TYPE(LevelViewController);

void LevelViewController::Describe(Description<LevelViewController>& type) {
    type.Extends<LevelOfferView>()
        .Field("m_InGemCost", &LevelViewController::m_InGemCost)
        .Field("m_ExpCost", &LevelViewController::m_ExpCost)
        .Method("Upgrade", &LevelViewController::Upgrade);
}

void LevelViewController::OnEnable() {
    m_PlayerInfoManager = PlayerInfoManager::Instance();
    m_LevelManager = LevelManager::Instance();
    m_ShopManager = ShopManager::Instance();
    SetupViews();
}

// With 500 points at an m_ExpCost of 2 the price is 1000. The product is taken in double, so it
// cannot overflow int before the conversion.
int LevelViewController::GetUpgradeCost(int points) const {
    return engine::ToInt(static_cast<double>(m_ExpCost) * points);
}

bool LevelViewController::CanBuyUpgarde(int cost) const {
    return (m_InGemCost ? PlayerInfoManager::Gems() : PlayerInfoManager::Money()) >= cost;
}

void LevelViewController::FillColumn(VipLevelView& view, int level) {
    view.SetVipLevel(fmt::format("{}", level));
}

void LevelViewController::SetupViews() {
    if (!IsInitialized()) return;
    const int level = m_PlayerInfoManager->GetInfoValue(PlayerInfoType::LvL);
    const int maximum = m_PlayerInfoManager->GetMaxValue(PlayerInfoType::LvL);
    // At the maximum there is no next level to price or fill, so nothing below may run.
    if (ShowMaximum(level >= maximum)) return;

    const int cost = GetUpgradeCost(m_LevelManager->ExpForNextLevel);
    ShowPrice(cost, m_InGemCost, CanBuyUpgarde(cost));
    FillColumn(*m_CurrentVipView, level);
    FillColumn(*m_NextVipView, level + 1);
    // A player level has no money bonus, so that line of the column carries the skill point
    // instead.
    m_NextVipView->SetMoneyBonus(kSkillPointLine);
    ShowUnlocks(ItemsUnlockedAt(level + 1, false));
    ShowAfterNext(level, maximum);
}

void LevelViewController::Upgrade() {
    if (!IsInitialized()) return;
    const int level = m_PlayerInfoManager->GetInfoValue(PlayerInfoType::LvL);
    const int maximum = m_PlayerInfoManager->GetMaxValue(PlayerInfoType::LvL);
    const int points = m_LevelManager->ExpForNextLevel;
    const int cost = GetUpgradeCost(points);
    // The state is read afresh above, so a balance or level that changed since the offer was drawn
    // is still checked.
    if (level >= maximum || !CanBuyUpgarde(cost)) return;
    const PlayerInfoType currency = m_InGemCost ? PlayerInfoType::Gems : PlayerInfoType::Money;
    {
        const ProfileTransaction purchase;
        m_PlayerInfoManager->ChangeInfoValue(currency, -cost, false);
        if (m_InGemCost) {
            PlayerInfoManager::AddSpendGems(-cost);
        } else {
            PlayerInfoManager::AddSpendMoney(-cost);
        }
        // Grants the same points that the cost was worked out from; reading them again after the
        // payment could break that match.
        m_LevelManager->AddExperience(points, false);
    }
    SetupViews();
}

}  // namespace game
