#pragma once

#include <string>

#include "game/core/bases/scene_instance.h"

namespace game {

/// The game's only door to advertising. A feature hands one of its gates an action, and continues inside that.
class AdsManager : public Component, public SceneInstance<AdsManager> {
public:
    /// The least interval since the last full-screen ad has passed.
    bool doneAdsInterval = true;
    /// A full-screen ad was started, and the app has not yet come back from it.
    bool isAdsShowing = false;

    /// The interstitial gate. The action always runs: at once when no ad shows, else when the ad closes or fails.
    void ShowAdUnit(engine::Action actionDone, std::string position, bool ignore_ads_interval = false);
    void CheckShowAdsIOS(engine::Action actionDone, std::string position);
    /// The rewarded gate. The action runs only when the reward was earned.
    void ShowRewardVideo(engine::Action actionDone, std::string position);

    void ShowBanner();
    void HideBanner();
    void ToggleBannerVisibility();

    /// Starts the interval in which no interstitial shows.
    void SetAdsInterval();
    void CheckResetAdsInterval();

    static bool CheckInternet();
    static void ShowNoInternetConnection();
    /// Stops the countdown to the in-game pop-up while an ad is `active`, and afterwards restarts it.
    static void SetTimer(bool active);

private:
    void OnCreate() override { RegisterForWholeRun(); }
    void OnStart() override;
    void OnAppPause(bool paused) override;
    /// Only once the player has consented, since the service's ads record what they earn.
    void StartService();

    void SetUpInterstitial();
    void LoadFullAds() { LoadInterstitial(); }
    void LoadInterstitial();
    void OnInterstitialHidden();
    void OnInterstitialDisplayFailed(const std::string& error);
    void ContinueAfterInterstitial();

    void SetUpRewarded();
    void LoadRewardedAd();
    void OnRewardedLoadFailed(const std::string& error);
    void OnRewardReceived();
    Routine WaitRewarded();

    void SetUpBanner();
    void DelayInitBanner();

    void LoadAfter(float realSeconds, void (AdsManager::*load)());
    void RetryLoad(int& attempts, void (AdsManager::*load)());
    Routine WaitEndAdsInterval();

    engine::Action actionFullAds;
    engine::Action actionRewarded;
    std::string forceAdsPosition;
    std::string rewardAdsPosition;
    bool isBannerShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int bannerRetryAttempt = 0;
};

}  // namespace game
