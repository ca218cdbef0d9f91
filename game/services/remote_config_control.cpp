/*
 * Fills the tuning fields in stages: the values cached by the last run, then those fetched from
 * the remote service. OnStart checks the service's dependencies, and only a good answer leads on
 * to loading the cache, setting the defaults and fetching. A successful fetch copies the values
 * into the fields and caches them for the next run. One table of keys and fields drives loading,
 * saving, defaults and refreshing.
 */
#include "game/services/remote_config_control.h"

#include "engine/reflect/description.h"
#include "engine/reflect/enum.h"
#include "engine/storage/preferences.h"
#include "game/services/manager.h"

namespace game {
namespace {

using engine::Preferences;
using engine::RemoteValues;

// Joins a key to an int field through a member pointer, so that the loops below treat the fields
// alike. A new whole number needs a field and a row, and no other code here.
struct WholeValue {
    const char* key;
    int RemoteConfigControl::*field;
    int whenNotCached;
};

// Each key names both the cached preference and the remote value, so changing one loses what was
// cached under it. Key and field names may differ: time_RewardItem fills
// time_Countdown_RewardItem.
constexpr WholeValue kWholeValues[] = {
    {"fullads_enable", &RemoteConfigControl::fullads_enable, 1},
    {"banner_enable", &RemoteConfigControl::banner_enable, 1},
    {"startapp_enable", &RemoteConfigControl::startapp_enable, 1},
    {"first_startapp_enable", &RemoteConfigControl::first_startapp_enable, 0},
    {RemoteConfigControl::AdsIntervalKey, &RemoteConfigControl::ads_interval, 20},
    {"level_no_ads", &RemoteConfigControl::level_no_ads, 3},
    {"time_load_startapp", &RemoteConfigControl::time_load_startapp, 6},
    {"ios_verion_inreview", &RemoteConfigControl::ios_verion_inreview, 5},
    {"time_showPopup", &RemoteConfigControl::time_showPopup, 90},
    {"time_RewardItem", &RemoteConfigControl::time_Countdown_RewardItem, 60},
    {"time_show_itemReward", &RemoteConfigControl::time_show_itemReward, 20},
    {"star_point", &RemoteConfigControl::star_point, 3},
    {"multi_police", &RemoteConfigControl::multi_police, 3},
    {"time_Delay_Continue_Complete_Mission", &RemoteConfigControl::time_Delay_Continue_Complete_Mission, 3},
};

constexpr char kThresholdKey[] = "taichi_threshold";
constexpr float kThresholdWhenNotCached = 0.01f;

/// A value that is no number leaves the field alone, and one out of range saturates.
template <class T>
void TakeRemote(const char* key, T& field) {
    using Limits = std::numeric_limits<T>;
    if (const auto value = RemoteValues::Number(key)) {
        // Clamping as a double comes before the cast, because converting a number that the target
        // type cannot hold is undefined. For an int field 3000000000 becomes 2147483647, and 2.9
        // becomes 2. lowest is used because a float's min is its smallest positive normal value,
        // not its most negative.
        field = static_cast<T>(std::clamp<double>(*value, Limits::lowest(), Limits::max()));
    }
}

}  // namespace

ENGINE_TYPE(RemoteConfigControl);

void RemoteConfigControl::OnStart() {
    // A duplicate that did not register stops here, so the service is checked and fetched for one
    // instance only.
    if (instance != this) return;
    RemoteValues::CheckDependencies({this, &RemoteConfigControl::OnDependenciesChecked});
}

void RemoteConfigControl::OnDependenciesChecked(engine::DependencyStatus status) {
    dependencyStatus = status;
    if (status != engine::DependencyStatus::Available) {
        Log::Error("Could not resolve all remote settings dependencies: {}", engine::EnumName(status));
        return;
    }
    InitializeRemoteConfig();
    Manager::Instance()->analyticsIsReady = true;
}

// Replaces each field by its cached value, or by the row's fallback when nothing is cached under
// the key.
void RemoteConfigControl::LoadData() {
    for (const auto& [key, field, fallback] : kWholeValues) this->*field = Preferences::GetInt(key, fallback);
    taichi_threshold = Preferences::GetFloat(kThresholdKey, kThresholdWhenNotCached);
}

void RemoteConfigControl::SaveData() const {
    for (const WholeValue& value : kWholeValues) Preferences::SetInt(value.key, this->*value.field);
    Preferences::SetFloat(kThresholdKey, taichi_threshold);
}

void RemoteConfigControl::InitializeRemoteConfig() {
    // Loaded first, because the defaults handed to the service below are taken from the fields,
    // and so carry the last run's values.
    LoadData();
    std::map<std::string, double> defaults{{kThresholdKey, taichi_threshold}};
    for (const WholeValue& value : kWholeValues) defaults[value.key] = this->*value.field;
    RemoteValues::SetDefaults(std::move(defaults));
    Log::Info("RemoteConfig configured and ready!");
    // Set before the fetch begins, so it is already true whenever the answer arrives.
    isRemoteConfigInitialized = true;
    FetchDataAsync();
}

void RemoteConfigControl::FetchDataAsync() {
    Log::Info("Fetching data...");
    RemoteValues::Fetch({this, &RemoteConfigControl::FetchComplete});
}

// On success the fields are refreshed before OnFetchDone runs, so its receiver sees the new
// values. On failure the cached ones stay and isDataFetched is not set.
void RemoteConfigControl::FetchComplete(engine::FetchStatus status) {
    if (status == engine::FetchStatus::Success) {
        Log::Info("Fetch completed successfully!");
        // Activation must come before RefrectProperties, which reads the values back from the
        // service.
        RemoteValues::Activate();
        Log::Info("Remote data loaded and ready (last fetch time {}).", engine::Calendar::UtcNow().ToText());
        RefrectProperties();
    } else {
        Log::Info("Fetch encountered an error.");
        Log::Info("Fetch failed for unknown reason");
    }
    OnFetchDone();
}

void RemoteConfigControl::RefrectProperties() {
    for (const WholeValue& value : kWholeValues) TakeRemote(value.key, this->*value.field);
    TakeRemote(kThresholdKey, taichi_threshold);
    Manager::Instance()->loadRemoveConfigSuccess = true;
    // Saved once every field has been taken. A field whose remote value was missing or no number
    // is saved with the value it already had.
    SaveData();
    isDataFetched = true;
}

}  // namespace game
