/*
 * Empties the reward list by destroying the rows under ContentContainer, and does nothing when no
 * container is set; adding new rows is left to the code that fills the list.
 */
#include "game/ui/rewards/bonus_info_panel_manager.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(BonusInfoPanelManager);

void BonusInfoPanelManager::Describe(Description<BonusInfoPanelManager>& type) {
    type.Field("InfoPrimitivePrefab", &BonusInfoPanelManager::InfoPrimitivePrefab)
        .Field("GetBonusButton", &BonusInfoPanelManager::GetBonusButton)
        .Field("ContentContainer", &BonusInfoPanelManager::ContentContainer);
}

void BonusInfoPanelManager::ShowInfo() {
    if (!ContentContainer) return;
    for (const Ref<Object>& row : ContentContainer->Children()) row->Destroy();
}

}  // namespace game
