/*
 * Handles the press of a free-money button, by paying gems in the base component and by retiring
 * the button in the derived one. The press is virtual, so the single method that the base
 * registers runs the override on a derived component.
 */
#include "game/ui/rewards/free_money_manager.h"

#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "game/core/profile/profile_transaction.h"
#include "game/player/stats/player_info_manager.h"

namespace game {
namespace {

constexpr int kFreeGems = 25;

}  // namespace

ENGINE_TYPE(FreeMoneyManager);
ENGINE_TYPE(FreeMoneyManagerImproved);

void FreeMoneyManager::Describe(Description<FreeMoneyManager>& type) {
    type.Field("ByGems", &FreeMoneyManager::ByGems)
        .Field("MoneyButton", &FreeMoneyManager::MoneyButton)
        .Method("ButtonClick", &FreeMoneyManager::ButtonClick);
}

void FreeMoneyManager::ButtonClick() {
    const ProfileTransaction payment;
    // Without ByGems a press pays nothing.
    if (ByGems) PlayerInfoManager::Add(PlayerInfoType::Gems, kFreeGems);
}

void FreeMoneyManagerImproved::Describe(Description<FreeMoneyManagerImproved>& type) {
    type.Extends<FreeMoneyManager>().Field("HideOnDeactivate", &FreeMoneyManagerImproved::HideOnDeactivate);
}

void FreeMoneyManagerImproved::OnCreate() {
    // Inactive objects are searched too, so a button that starts hidden is still found.
    if (MoneyButton) button = MoneyButton->FindInChildren<engine::Button>(engine::Search::IncludeInactive);
}

void FreeMoneyManagerImproved::ButtonClick() {
    // Hiding wins over disabling: with the flag set, `button` is left as it is.
    if (HideOnDeactivate) {
        if (MoneyButton) MoneyButton->SetActive(false);
    } else if (button) {
        button->Interactable = false;
    }
}

}  // namespace game
