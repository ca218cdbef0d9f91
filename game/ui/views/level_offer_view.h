#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class GameItem;
class GameItemView;
class VipLevelView;

/// What the offers of the next player level and of the next VIP level share: three columns, a price and the icons
/// of what the next step unlocks.
class LevelOfferView : public Component {
public:
    Ref<Object> m_VipRaisePanel;  ///< shown while a further level can be bought
    Ref<Object> m_VipMaxPanel;
    Ref<Object> m_UpgradeButtonHolder;
    Ref<engine::Button> m_UpgradeButton;
    Ref<engine::Label> m_UpgradeCostLabel;
    std::string m_GemIconId;  ///< written after a price in gems
    std::string m_MoneyIconId;
    Ref<VipLevelView> m_CurrentVipView;
    Ref<VipLevelView> m_NextVipView;
    Ref<VipLevelView> m_AfterNextVipView;
    Ref<GameItemView> m_GameItemViewObject;  ///< the template of one unlocked item's icon

    static void Describe(Description<LevelOfferView>& type);

protected:
    /// Hides the three panels; shows the maximum's and tells so at the maximum.
    bool ShowMaximum(bool atMaximum);
    void ShowPrice(int cost, bool inGems, bool affordable);
    /// Fills the next column's unlock block with the icons of those items, or hides it.
    void ShowUnlocks(const std::vector<Ref<GameItem>>& items);
    /// Hides the after-next column past the maximum.
    void ShowAfterNext(int level, int maximum);
    virtual void FillColumn(VipLevelView& view, int level) { (void)view, (void)level; }
    /// The items that need exactly that player level, or that VIP level, in the order of their ids.
    static std::vector<Ref<GameItem>> ItemsUnlockedAt(int level, bool vip);
};

}  // namespace game
