#pragma once

#include "game/economy/shop/info/shop_info_panel.h"

namespace game {

/// Shows the information panel that fits the selected item's kind.
class ShopInfoPanelManager : public Component {
public:
    Ref<ShopInfoPanel> DefaultInfoPanelPrefab;
    std::vector<Ref<ShopInfoPanel>> InfoPanelsPrefabs;

    void Init();
    void ShowItemInfo(const GameItem& item, bool isAvailable);

    Ref<ShopInfoPanel> CurrentPanel() const { return current; }

    static void Describe(engine::Description<ShopInfoPanelManager>& type);

private:
    void Show(const Ref<ShopInfoPanel>& panel);

    Ref<ShopInfoPanel> current;
    bool inited = false;
};

}  // namespace game
