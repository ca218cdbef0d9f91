#pragma once

#include "game/ui/views/level_offer_view.h"

namespace game {

class GameItemBonus;
class PlayerInfoManager;
class ShopManager;

/// Offers the next VIP level, which is a bonus item of the shop.
class VipViewController : public LevelOfferView {
public:
    /// Entry n gives VIP level n, for every level from 0 to the maximum.
    std::vector<Ref<GameItemBonus>> m_VipsGameItems;

    void Upgrade();
    void SetupViews();
    bool IsInitialized() const { return m_PlayerInfoManager && m_ShopManager; }

    static void Describe(Description<VipViewController>& type);

private:
    void OnEnable() override;
    void FillColumn(VipLevelView& view, int vipLevel) override;
    /// Empty when the table lacks the level.
    Ref<GameItemBonus> ItemFor(int vipLevel) const;

    Ref<PlayerInfoManager> m_PlayerInfoManager;
    Ref<ShopManager> m_ShopManager;
};

}  // namespace game
