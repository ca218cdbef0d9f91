#pragma once

#include "engine/services/remote_values.h"
#include "game/core/bases/scene_instance.h"

namespace game {

/// The tuning values that the publisher can change without a new build. They start at their defaults, then become
/// those cached by the last run, and then the fetched ones.
class RemoteConfigControl : public Component, public SceneInstance<RemoteConfigControl> {
public:
    /// The remote value of ads_interval.
    static constexpr char AdsIntervalKey[] = "ads_interval";

    int fullads_enable = 1;  ///< 0 turns interstitials off
    int banner_enable = 1;
    int startapp_enable = 1;
    int first_startapp_enable = 0;
    int ads_interval = 20;  ///< real seconds between full-screen ads
    int level_no_ads = 3;
    int time_load_startapp = 7;      ///< seconds
    float taichi_threshold = 0.01f;  ///< dollars of ad revenue that are reported at once
    int ios_verion_inreview = 5;
    int time_showPopup = 90;                       ///< game seconds before the in-game ad pop-up
    int time_Countdown_RewardItem = 60;            ///< game seconds between item offers
    int time_show_itemReward = 20;                 ///< seconds that an item offer stays open
    int star_point = 3;                            ///< the police relation lost by one crime
    int multi_police = 3;                          ///< multiplies the police cars allowed for each star
    int time_Delay_Continue_Complete_Mission = 3;  ///< seconds

    /// What the check of the service found; until it answers, unavailable.
    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;
    bool isRemoteConfigInitialized = false;
    bool isDataFetched = false;
    /// Runs after every answer to a fetch, successful or not.
    engine::Action OnFetchDone;

    void LoadData();
    void SaveData() const;
    void FetchDataAsync();

private:
    void OnCreate() override { RegisterIfFirst(); }
    void OnStart() override;

    /// Without the service every field keeps its default for the whole run, and analytics stay off.
    void OnDependenciesChecked(engine::DependencyStatus status);
    void InitializeRemoteConfig();
    void FetchComplete(engine::FetchStatus status);
    void RefrectProperties();
};

}  // namespace game
