/*
 * Loads and shows three ad formats: interstitials, rewarded videos and a banner. Once consent is
 * given the service starts, and only then are the event handlers attached and the first loads
 * scheduled. The two full-screen gates store the caller's action and position, and the handlers
 * pick them up when the ad closes, fails or pays its reward. Failed loads are repeated at growing
 * distances. Waits run on the real clock, since game time may be standing still meanwhile.
 */
#include "game/services/ads/ads_manager.h"

#include "engine/audio/audio.h"
#include "engine/reflect/description.h"
#include "engine/scene/scene.h"
#include "engine/services/device.h"
#include "engine/services/service_settings.h"
#include "game/core/shell/consent.h"
#include "game/core/shell/constants.h"
#include "game/services/ads/ad_reports.h"
#include "game/services/ads/timer.h"
#include "game/services/manager.h"
#include "game/services/remote_config_control.h"

namespace game {
namespace {

using engine::AdFormat;
using engine::Ads;

constexpr float kLoadDelay = 1;       ///< real seconds
constexpr float kBannerDelay = 2;     ///< real seconds
constexpr float kRewardDelay = 0.3f;  ///< real seconds
// Caps the wait between load attempts at 2^6 = 64 seconds.
constexpr int kMostRetryDoublings = 6;

constexpr auto kInterstitial = Feature_AD_STATUS::ACTION_NAME::_force_ads;
constexpr auto kRewarded = Feature_AD_STATUS::ACTION_NAME::_ads_reward;

/// Mutes the game and stops the pop-up's countdown, or undoes that.
void MakeWayForAd(bool onScreen) {
    engine::Audio::SetListenerVolume(onScreen ? 0 : 1);
    AdsManager::SetTimer(onScreen);
}

}  // namespace

ENGINE_TYPE(AdsManager);

void AdsManager::OnStart() {
    // A later duplicate is not the registered instance, so it neither starts the service nor adds
    // a second set of handlers.
    if (instance == this) Consent::WhenGiven({this, &AdsManager::StartService});
}

void AdsManager::StartService() {
    Ads::Start({this, [this] {
                    Log::Info("The ad service is initialized");
                    SetUpInterstitial();
                    SetUpRewarded();
                    SetUpBanner();
                }});
}

void AdsManager::OnAppPause(bool paused) {
    // Going to the background leaves the flag alone. On return, a set flag means that the player
    // comes back from an ad: it is cleared and no further ad is asked for. Otherwise the return
    // itself is an occasion for an interstitial, with nothing to continue afterwards.
    if (paused || std::exchange(isAdsShowing, false)) return;
    ShowAdUnit({this, [] {}}, Constants::FA_Pause);
}

// Interstitials

void AdsManager::ShowAdUnit(engine::Action actionDone, std::string position, bool ignore_ads_interval) {
    // Stored before the checks, because the click, close and failure handlers run later and have
    // no position of their own to report.
    forceAdsPosition = position;
    Log::Info("Show Full Ads: {}", position);
    // Only 0 turns interstitials off. The interval is checked next, unless the caller ignores it,
    // and readiness last. Each refusal runs the action within this call.
    if (const int enabled = RemoteConfigControl::Instance()->fullads_enable; enabled == 0) {
        Log::Info("fullads_enable_{}", enabled);
        actionDone();
    } else if (!ignore_ads_interval && !doneAdsInterval) {
        Log::Info("miss time");
        actionDone();
    } else if (Ads::IsReady(AdFormat::Interstitial)) {
        Log::Info("ad ready, show ad");
        // All state is in place before Show, so a handler finds the action and the flag however
        // soon it is called.
        doneAdsInterval = false;
        actionFullAds = std::move(actionDone);
        isAdsShowing = true;
        Ads::Show(AdFormat::Interstitial);
    } else {
        Log::Info("ad not ready");
        actionDone();
        ReportAdNotReady("InterstitialNotReady", kInterstitial, position);
    }
}

void AdsManager::CheckShowAdsIOS(engine::Action actionDone, std::string position) {
    ShowAdUnit(std::move(actionDone), std::move(position));
}

void AdsManager::SetUpInterstitial() {
    engine::AdEvents& events = Ads::Events(AdFormat::Interstitial);
    events.Loaded.Add(this, [this] {
        // The next failure begins again with the shortest wait, 2 seconds.
        interstitialRetryAttempt = 0;
        ReportAdEvent("InterstitialAdLoadedEvent");
    });
    events.LoadFailed.Add(this, [this](const std::string&) {
        RetryLoad(interstitialRetryAttempt, &AdsManager::LoadInterstitial);
        ReportAdEvent("InterstitialAdLoadFailedEvent");
    });
    events.Displayed.Add(this, [] { MakeWayForAd(true); });
    events.DisplayFailed.Add(this, &AdsManager::OnInterstitialDisplayFailed);
    events.Clicked.Add(this, [this] { ReportAdEvent("InterstitialAdClickEvent", forceAdsPosition); });
    events.Hidden.Add(this, &AdsManager::OnInterstitialHidden);
    events.RevenuePaid.Add(this, ImpressionSuccessEvent);
    // Scheduled after the handlers are added, so the result of the first load has someone to
    // receive it.
    LoadAfter(kLoadDelay, &AdsManager::LoadFullAds);
}

// A service that has not started counts as a failed attempt, so these polls grow further apart
// too. An interstitial that is already loaded is kept and not requested again.
void AdsManager::LoadInterstitial() {
    if (!Ads::IsStarted()) {
        Log::Info("The interstitial's load is postponed: the ad service is not ready");
        RetryLoad(interstitialRetryAttempt, &AdsManager::LoadInterstitial);
    } else if (Ads::IsReady(AdFormat::Interstitial)) {
        Log::Info("Load Full Ads - AdsIsReady - Not Load");
    } else {
        Ads::Load(AdFormat::Interstitial);
    }
}

void AdsManager::OnInterstitialHidden() {
    Log::Info("Interstitial dismissed - end pause game");
    ContinueAfterInterstitial();
    ReportAdEvent("InterstitialAdClosedEvent", forceAdsPosition);
    ReportAdSuccess(kInterstitial, forceAdsPosition);
    // Comes after the caller's action. The in-game pop-up's Close has set the countdown running by
    // then, and in the gameplay scene this restarts it from 0 under the timer's own conditions.
    MakeWayForAd(false);
}

void AdsManager::OnInterstitialDisplayFailed(const std::string& error) {
    Log::Info("Interstitial failed to display with error code: {}", error);
    ContinueAfterInterstitial();
    ReportAdEvent("InterstitialAdShowFailedEvent");
    ReportAdFailure(kInterstitial, forceAdsPosition);
    MakeWayForAd(false);
}

// Neither an action that throws nor one whose owner is gone may leave the game muted or the interval unstarted.
void AdsManager::ContinueAfterInterstitial() {
    // The member is emptied before the action runs, so a stored action runs at most once, and
    // whatever it stores here itself is not wiped afterwards.
    engine::Guarded(this, std::exchange(actionFullAds, {}));
    SetAdsInterval();
    LoadAfter(kLoadDelay, &AdsManager::LoadInterstitial);
}

// Rewarded videos

void AdsManager::ShowRewardVideo(engine::Action actionDone, std::string position) {
    rewardAdsPosition = position;
    // Without a loaded video the action is dropped, not run, because callers pay out inside it.
    if (!Ads::IsReady(AdFormat::Rewarded)) {
        ShowNoInternetConnection();
        ReportAdNotReady("RewardedVideoAdNotReady", kRewarded, position);
        return;
    }
    // Replaces an action that may be left from an earlier video closed without its reward.
    actionRewarded = std::move(actionDone);
    isAdsShowing = true;
    Ads::Show(AdFormat::Rewarded);
}

void AdsManager::SetUpRewarded() {
    engine::AdEvents& events = Ads::Events(AdFormat::Rewarded);
    events.Loaded.Add(this, [this] {
        Log::Info("Rewarded ad loaded");
        rewardedRetryAttempt = 0;
        ReportAdEvent("RewardedVideoAdLoadSuccessEvent");
    });
    events.LoadFailed.Add(this, &AdsManager::OnRewardedLoadFailed);
    events.Displayed.Add(this, [this] {
        // The next video is requested a second after this one appears, without waiting for it to
        // close.
        LoadAfter(kLoadDelay, &AdsManager::LoadRewardedAd);
        ReportAdEvent("RewardedVideoAdDisplayedEvent");
        MakeWayForAd(true);
    });
    events.DisplayFailed.Add(this, [this](const std::string&) {
        LoadAfter(kLoadDelay, &AdsManager::LoadRewardedAd);
        ReportAdEvent("RewardedVideoAdShowFailedEvent");
        SetTimer(false);
    });
    events.Clicked.Add(this, [] { Log::Info("Rewarded ad clicked"); });
    events.Hidden.Add(this, [this] {
        Log::Info("Rewarded ad dismissed - end pause game");
        LoadAfter(kLoadDelay, &AdsManager::LoadRewardedAd);
        ReportAdEvent("RewardedVideoAdDismissedEvent");
        MakeWayForAd(false);
    });
    events.Rewarded.Add(this, &AdsManager::OnRewardReceived);
    events.RevenuePaid.Add(this, ImpressionSuccessEvent);
    LoadAfter(kLoadDelay, &AdsManager::LoadRewardedAd);
}

void AdsManager::LoadRewardedAd() {
    // No postponement is needed here: the setup that schedules this load runs only after the
    // service has started.
    if (Ads::IsStarted()) Ads::Load(AdFormat::Rewarded);
}

void AdsManager::OnRewardedLoadFailed(const std::string& error) {
    RetryLoad(rewardedRetryAttempt, &AdsManager::LoadRewardedAd);
    Log::Info("Rewarded ad failed to load with error code: {}", error);
    ReportAdEvent("RewardedVideoAdLoadFailedEvent");
    ReportAdFailure(kRewarded, rewardAdsPosition);
    MakeWayForAd(false);
}

void AdsManager::OnRewardReceived() {
    Log::Info("Rewarded ad received reward - end pause game");
    if (actionRewarded) StartRoutine(WaitRewarded());
    SetAdsInterval();
    ReportAdEvent("RewardedVideoAdRewardedEvent", rewardAdsPosition);
    ReportAdSuccess(kRewarded, rewardAdsPosition);
}

Routine AdsManager::WaitRewarded() {
    // Real seconds, because the in-game pop-up holds the time scale at 0 and a wait in game time
    // would not end.
    co_await engine::RealSeconds(kRewardDelay);
    // Checked again after the wait, since another routine may have taken the action meanwhile.
    // Emptying the member before the call keeps one action from paying twice.
    if (actionRewarded) {
        std::exchange(actionRewarded, {})();
        SetAdsInterval();
        ReportAdSuccess(kRewarded, rewardAdsPosition);
    }
    engine::Audio::SetListenerVolume(1);
}

// The banner

void AdsManager::ShowBanner() {
    // Negative values turn the banner off as well, unlike fullads_enable, where only 0 does.
    if (RemoteConfigControl::Instance()->banner_enable > 0) Ads::Show(AdFormat::Banner);
}

void AdsManager::HideBanner() {
    Ads::HideBanner();
}

void AdsManager::ToggleBannerVisibility() {
    isBannerShowing ? HideBanner() : ShowBanner();
    isBannerShowing = !isBannerShowing;
}

void AdsManager::SetUpBanner() {
    engine::AdEvents& events = Ads::Events(AdFormat::Banner);
    events.Loaded.Add(this, [this] {
        bannerRetryAttempt = 0;
        Log::Info("Banner Loaded:{}", engine::ServiceSettings::Current().Ads.BannerAdUnitId);
        ReportAdEvent("BannerAdLoadedEvent");
    });
    events.LoadFailed.Add(this, [this](const std::string&) {
        RetryLoad(bannerRetryAttempt, &AdsManager::DelayInitBanner);
        ReportAdEvent("BannerAdLoadFailedEvent");
    });
    // Coming back from the page that a click opens counts as coming back from the background.
    events.Clicked.Add(this, [this] { isAdsShowing = false; });
    events.RevenuePaid.Add(this, ImpressionSuccessEvent);
    LoadAfter(kBannerDelay, &AdsManager::DelayInitBanner);
}

void AdsManager::DelayInitBanner() {
    // The setting is read at each attempt. While it is 0 or less nothing is loaded, so no failure
    // follows that would schedule another attempt.
    if (RemoteConfigControl::Instance()->banner_enable <= 0) return Log::Info("hide banner");
    Ads::Load(AdFormat::Banner);
}

// What the formats share

void AdsManager::LoadAfter(float realSeconds, void (AdsManager::*load)()) {
    engine::CallLater(realSeconds, engine::Clock::Real, {this, load});
}

// The counter goes up before the wait, so successive failures wait 2, 4, 8, 16, 32 and 64 seconds,
// and after that 64 each time. It is passed by reference, so each format keeps its own pace and
// its Loaded handler can reset it.
void AdsManager::RetryLoad(int& attempts, void (AdsManager::*load)()) {
    attempts = std::min(attempts + 1, kMostRetryDoublings);
    LoadAfter(static_cast<float>(1 << attempts), load);
}

void AdsManager::SetAdsInterval() {
    doneAdsInterval = false;
    StartRoutine(WaitEndAdsInterval());
}

Routine AdsManager::WaitEndAdsInterval() {
    // The length is read when the wait begins, so a later change of the setting applies from the
    // next interval on.
    co_await engine::RealSeconds(static_cast<float>(RemoteConfigControl::Instance()->ads_interval));
    doneAdsInterval = true;
}

void AdsManager::CheckResetAdsInterval() {
    // Reading and clearing the flag in one step means that a second call for the same ad does not
    // start the interval again.
    if (!std::exchange(isAdsShowing, false)) return;
    Log::Info("Reset AdsShowing");
    SetAdsInterval();
}

bool AdsManager::CheckInternet() {
    return engine::Device::IsOnline();
}

void AdsManager::ShowNoInternetConnection() {
    Manager::ShowMessage(Constants::NO_INTERNET);
}

void AdsManager::SetTimer(bool active) {
    // The sense is inverted: `active` = true calls ResetTime(false, 0). Either way the count
    // returns to 0. Other scenes, and a gameplay scene without a timer, are left alone.
    if (engine::Scene::Main().Name() == Constants::GAMEPLAY && Timer::instance) Timer::instance->ResetTime(!active, 0);
}

}  // namespace game
