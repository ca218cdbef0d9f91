/*
 * At the menu's start, a device without the stored benchmark mark is sent on through the
 * LoadSceneController on the same object.
 */
#include "game/services/quality/performance_detecting_manager.h"

#include "engine/reflect/description.h"
#include "engine/reflect/enum.h"
#include "game/core/profile/base_profile.h"
#include "game/core/shell/load_scene_controller.h"
#include "game/core/shell/menu_panel_manager.h"

namespace game {

ENGINE_TYPE(PerformanceDetectingManager);

void PerformanceDetectingManager::Describe(Description<PerformanceDetectingManager>& type) {
    type.Field("MenuPanelManager", &PerformanceDetectingManager::MenuPanelManager);
}

void PerformanceDetectingManager::OnStart() {
    // False is passed as the fallback, so a profile that holds no mark counts as not measured.
    if (BaseProfile::ResolveValue(engine::EnumName(SystemSettingsList::PerformanceDetected), false)) return;
    if (MenuPanelManager && MenuPanelManager->FirstOpen) {
        // The first panel is hidden and its reference cleared before the load begins; a menu
        // without a panel manager or first panel goes straight to loading.
        MenuPanelManager->FirstOpen->Host().SetActive(false);
        MenuPanelManager->FirstOpen = {};
    }
    Host().Get<LoadSceneController>().Load();
}

}  // namespace game
