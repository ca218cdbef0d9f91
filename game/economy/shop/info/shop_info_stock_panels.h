#pragma once

#include "game/economy/shop/info/shop_info_panel.h"

namespace game {

/// The panel of a stock that the player keeps a count of: it adds how many are owned.
class ShopInfoPanelStock : public ShopInfoPanelDefault {
public:
    Ref<engine::Label> InfoText;

    static void Describe(engine::Description<ShopInfoPanelStock>& type);

protected:
    /// "Current amount: " with the owned count.
    static std::string AmountLine(const GameItem& item);
    /// The lines in capitals, on the info text.
    void ShowLines(std::string_view lines) const;
};

/// An ammunition item's panel: its type and the stock.
class ShopInfoPanelAmmo : public ShopInfoPanelStock {
public:
    void ShowInfo(const GameItem& incItem) override;
    static void Describe(engine::Description<ShopInfoPanelAmmo>& type);
};

/// A health kit's panel: the stock.
class ShopInfoPanelHealthKit : public ShopInfoPanelStock {
public:
    void ShowInfo(const GameItem& incItem) override;
    static void Describe(engine::Description<ShopInfoPanelHealthKit>& type);
};

/// Body armour's panel: the stock.
class ShopInfoPanelBodyArmor : public ShopInfoPanelStock {
public:
    void ShowInfo(const GameItem& incItem) override;
    static void Describe(engine::Description<ShopInfoPanelBodyArmor>& type);
};

}  // namespace game
