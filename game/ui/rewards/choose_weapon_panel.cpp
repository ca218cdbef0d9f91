/*
 * Opens and closes the weapon panel by way of the ads manager. OpenPanel and ClosePanel only ask
 * for an ad unit and pass Open or Close as its callback; those two do the switching, the pausing
 * and resuming of the game, and the start and end reports.
 */
#include "game/ui/rewards/choose_weapon_panel.h"

#include "engine/reflect/description.h"
#include "game/core/shell/constants.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/app_event_tracker.h"
#include "game/ui/ui_game.h"

namespace game {
namespace {

using Action = Feature_WEAPON_MENU::ACTION_TYPE;

void Report(Action action) {
    AppEventTracker::Push_WeaponMenuEvent("none", Feature_WEAPON_MENU::ACTION_NAME::_choose_weapon, action);
}

}  // namespace

ENGINE_TYPE(ChooseWeaponPanel);

void ChooseWeaponPanel::Describe(Description<ChooseWeaponPanel>& type) {
    type.Method("OpenPanel", &ChooseWeaponPanel::OpenPanel).Method("ClosePanel", &ChooseWeaponPanel::ClosePanel);
}

void ChooseWeaponPanel::OpenPanel() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // The player's state is checked before the ad is asked for, so a player in a vehicle or in
    // ragdoll gets neither ad nor panel. Without an interactions manager the check is skipped and
    // the request goes ahead.
    if (interactions) {
        const Ref<Player> player = interactions->Player();
        if (interactions->sitInVehicle || (player && player->CurrentRagdoll())) return;
    }
    AdsManager::Instance()->ShowAdUnit({this, &ChooseWeaponPanel::Open}, Constants::FA_ChooseWeapon, false);
}

void ChooseWeaponPanel::Open() {
    Host().SetActive(true);
    Report(Action::_start);
    if (const Ref<UIGame> game = UIGame::Instance()) game->Pause();
}

void ChooseWeaponPanel::ClosePanel() {
    AdsManager::Instance()->ShowAdUnit({this, &ChooseWeaponPanel::Close}, Constants::FA_ClosePanel, false);
}

// Mirrors Open: the panel is hidden, the HUD's game resumes if there is one, and the end event
// matches the start event sent there.
void ChooseWeaponPanel::Close() {
    Host().SetActive(false);
    if (const Ref<UIGame> game = UIGame::Instance()) game->Resume();
    Report(Action::_end);
}

}  // namespace game
