#pragma once

#include "game/ui/views/level_offer_view.h"

namespace game {

class LevelManager;
class PlayerInfoManager;
class ShopManager;

/// Offers the next player level for its whole experience, at a price for each point.
class LevelViewController : public LevelOfferView {
public:
    bool m_InGemCost = false;
    int m_ExpCost = 1;  ///< per experience point

    void Upgrade();
    void SetupViews();
    int GetUpgradeCost(int points) const;
    bool CanBuyUpgarde(int cost) const;
    bool IsInitialized() const { return m_PlayerInfoManager && m_LevelManager && m_ShopManager; }

    static void Describe(Description<LevelViewController>& type);

private:
    void OnEnable() override;
    void FillColumn(VipLevelView& view, int level) override;

    Ref<PlayerInfoManager> m_PlayerInfoManager;
    Ref<LevelManager> m_LevelManager;
    Ref<ShopManager> m_ShopManager;
};

}  // namespace game
