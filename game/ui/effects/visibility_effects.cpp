/*
 * Switches objects on and off by three different triggers: a check each frame of whether the
 * player sits in a vehicle, a call of the described method FadeOut, and a component's own enabling
 * and disabling.
 */
#include "game/ui/effects/visibility_effects.h"

#include "engine/reflect/description.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/ui/config.h"
#include "game/ui/menus/n_ui_game.h"

namespace game {

ENGINE_TYPE(HideMe);
ENGINE_TYPE(FadeOutDeactive);
ENGINE_TYPE(EnableObject);

void HideMe::Describe(Description<HideMe>& type) {
    type.Field("Models", &HideMe::Models);
}

void HideMe::OnFrame() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // Without a manager the player counts as not seated, so the models are shown.
    const bool seated = interactions && interactions->sitInVehicle;
    // Models are touched only when the state changes, so other code may switch them in between
    // without being overruled on the next frame.
    if (isHiden == seated) return;
    isHiden = seated;
    for (const Ref<Object>& model : Models) {
        if (model) model->SetActive(!seated);
    }
}

void FadeOutDeactive::Describe(Description<FadeOutDeactive>& type) {
    type.Field("fadeOutEffect", &FadeOutDeactive::fadeOutEffect).Method("FadeOut", &FadeOutDeactive::FadeOut);
}

void FadeOutDeactive::FadeOut() {
    if (fadeOutEffect) fadeOutEffect->SetActive(false);
    Host().SetActive(false);
}

void EnableObject::ShowMenuButton(bool on) {
    const Ref<N_UIGame> menu = Config::n_UIGame;
    if (menu && menu->PanelButton) menu->PanelButton->SetActive(on);
}

}  // namespace game
