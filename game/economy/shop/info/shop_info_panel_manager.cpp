/*
 * Keeps one info panel visible at a time and swaps it when the selected item's type differs from
 * the panel's. Show is the one place that changes the current panel, hiding the old one before it
 * activates the new.
 */
#include "game/economy/shop/info/shop_info_panel_manager.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(ShopInfoPanelManager);

void ShopInfoPanelManager::Describe(engine::Description<ShopInfoPanelManager>& type) {
    type.Field("DefaultInfoPanelPrefab", &ShopInfoPanelManager::DefaultInfoPanelPrefab)
        .Field("InfoPanelsPrefabs", &ShopInfoPanelManager::InfoPanelsPrefabs);
}

void ShopInfoPanelManager::Init() {
    // A repeated call stops here, so it can't replace the panel of a selection made since.
    if (std::exchange(inited, true)) return;
    for (const Ref<ShopInfoPanel>& panel : InfoPanelsPrefabs) panel->Host().SetActive(false);
    Show(DefaultInfoPanelPrefab);
}

void ShopInfoPanelManager::ShowItemInfo(const GameItem& item, bool) {
    if (!current || current->Type != item.Type) {
        const auto fits = std::ranges::find_if(
            InfoPanelsPrefabs, [&](const Ref<ShopInfoPanel>& panel) { return panel->Type == item.Type; });
        Show(fits == InfoPanelsPrefabs.end() ? DefaultInfoPanelPrefab : *fits);
    }
    if (current) current->ShowInfo(item);
}

void ShopInfoPanelManager::Show(const Ref<ShopInfoPanel>& panel) {
    if (current) current->Host().SetActive(false);
    current = panel;
    if (current) current->Host().SetActive(true);
}

}  // namespace game
