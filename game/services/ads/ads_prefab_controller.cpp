/*
 * Registers the component at creation, to serve for the whole run.
 */
#include "game/services/ads/ads_prefab_controller.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(AdsPrefabController);

void AdsPrefabController::OnCreate() {
    RegisterForWholeRun();
}

}  // namespace game
