/*
 * Switches the effect object off at creation and listens for the level-up event, whose handler
 * switches it on again.
 */
#include "game/player/effects/on_level_up_effect_enabler.h"

#include "engine/reflect/description.h"
#include "game/player/stats/level_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"

namespace game {

ENGINE_TYPE(OnLevelUpEffectEnabler);

void OnLevelUpEffectEnabler::Describe(Description<OnLevelUpEffectEnabler>& type) {
    type.Field("Effect", &OnLevelUpEffectEnabler::Effect);
}

void OnLevelUpEffectEnabler::OnCreate() {
    Effect->SetActive(false);
    LevelManager::Instance()->OnLevelUpAction.Add(this, &OnLevelUpEffectEnabler::ShowEffect);
}

void OnLevelUpEffectEnabler::ShowEffect() {
    // A level gained in a vehicle shows nothing, then or later, because no request is kept.
    if (!PlayerInteractionsManager::Instance()->inVehicle) Effect->SetActive(true);
}

}  // namespace game
