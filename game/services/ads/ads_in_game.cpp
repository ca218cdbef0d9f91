/*
 * Stops game time while the pop-up is enabled and passes its two buttons to the ad manager's
 * gates. Closing goes through the interstitial gate, so it happens with or without an ad; paying
 * goes through the rewarded gate, so it needs an earned reward.
 */
#include "game/services/ads/ads_in_game.h"

#include "engine/reflect/description.h"
#include "game/core/profile/player_counters.h"
#include "game/core/profile/profile_transaction.h"
#include "game/core/shell/constants.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/timer.h"
#include "game/services/manager.h"

namespace game {
namespace {

constexpr int kRewardGems = 25;

}  // namespace

ENGINE_TYPE(AdsInGame);

void AdsInGame::Describe(Description<AdsInGame>& type) {
    type.Method("OnClickClosePopup", &AdsInGame::OnClickClosePopup)
        .Method("OnClickShowAds", &AdsInGame::OnClickShowAds);
}

void AdsInGame::OnEnable() {
    Time::SetScale(0);
    ActivePopup = true;
}

void AdsInGame::OnDisable() {
    ActivePopup = false;
    Time::SetScale(1);
}

void AdsInGame::OnClickClosePopup() {
    AdsManager::Instance()->ShowAdUnit({this, &AdsInGame::Close}, Constants::FA_ADS_INGAME);
}

void AdsInGame::OnClickShowAds() {
    AdsManager::Instance()->ShowRewardVideo({this, &AdsInGame::PayAndClose}, Constants::RW_ADS_INGAME);
}

void AdsInGame::Close() {
    // The timer stopped and zeroed itself before it opened the pop-up, so the count starts afresh
    // from 0.
    Timer::Instance()->timerIsRunning = true;
    Host().SetActive(false);
}

void AdsInGame::PayAndClose() {
    // Lives to the end of the method, so the gem change falls within its scope.
    const ProfileTransaction payment;
    PlayerCounters::Instance()->ChangeInfoValue(PlayerInfoType::Gems, kRewardGems, false);
    Close();
    Manager::ShowMessage(fmt::format("Claim {} Gem", kRewardGems));
}

}  // namespace game
