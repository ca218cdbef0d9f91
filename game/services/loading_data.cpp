/*
 * A few seconds after the menu starts, the stored session mark is written, and on a later session
 * the routine goes on to the start ads settings. Those come from RemoteConfigControl, and are read
 * only if Manager says that the remote config has loaded.
 */
#include "game/services/loading_data.h"

#include "engine/reflect/description.h"
#include "engine/storage/preferences.h"
#include "game/core/shell/constants.h"
#include "game/services/manager.h"
#include "game/services/remote_config_control.h"

namespace game {
namespace {

using engine::Preferences;

constexpr float kStartDelay = 3;  ///< seconds
constexpr int kDefaultStartAdsSeconds = 6;
constexpr int kFirstSession = 1;
constexpr int kLaterSession = 2;

}  // namespace

ENGINE_TYPE(LoadingData);

Routine LoadingData::MarkSession() {
    co_await engine::Seconds(kStartDelay);
    // Whether the key exists tells a first session from a later one, so the test must come before
    // either write.
    if (Preferences::Has(Constants::SESSION)) {
        Preferences::SetInt(Constants::SESSION, kLaterSession);
        co_await ReportStartAds();
    } else {
        Preferences::SetInt(Constants::SESSION, kFirstSession);
        Preferences::SetInt(Constants::RATE5, 0);
        Log::Info("Session one");
    }
}

Routine LoadingData::ReportStartAds() {
    // The flag is looked at once, after the start delay; a config that loads later is not waited
    // for.
    if (!Manager::Instance()->loadRemoveConfigSuccess) co_return;
    Log::Info("load remote config success");

    const Ref<RemoteConfigControl> remote = RemoteConfigControl::Instance();
    if (remote->startapp_enable == 0) co_return;
    Log::Info("startapp_enable true");
    // Zero stands for no setting: 0 gives a wait of 6 seconds, while 10 gives 10.
    const int seconds = remote->time_load_startapp != 0 ? remote->time_load_startapp : kDefaultStartAdsSeconds;
    Log::Info("time_load_startapp_{}", seconds);
    co_await engine::Seconds(static_cast<float>(seconds));
    Log::Info("show start ads{}", seconds);
}

}  // namespace game
