/*
 * The first Manager to register is kept across scene changes. Its event method sends straight to
 * the analytics service, whereas the play time goes to the preferences and then, as a user
 * property, through Tracker.
 */
#include "game/services/manager.h"

#include "engine/reflect/description.h"
#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "engine/storage/preferences.h"
#include "game/core/shell/consent.h"
#include "game/core/shell/constants.h"
#include "game/services/analytics/tracker_controller.h"

namespace game {

ENGINE_TYPE(Manager);

void Manager::OnCreate() {
    if (RegisterIfFirst()) Host().KeepAcrossScenes();
}

void Manager::LogEventAnalytics(std::string name) const {
    if (analyticsIsReady && Consent::IsGiven()) engine::Analytics::Send({std::move(name)});
}

void Manager::ShowMessage(std::string message) {
    engine::Device::ShowToast(std::move(message));
}

void Manager::SaveTimePlay() {
    const int now = static_cast<int>(Time::Now());
    // The sum is taken in 64 bits and then capped, so a huge total stops at the largest int
    // instead of wrapping. With 100 stored, a start of 20 and a present time of 50, it is 130.
    const int64_t total = int64_t{engine::Preferences::GetInt(Constants::kTimePlay)} + now - startTimePlay;
    timePlay = static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
    // Moving the start forward keeps the next call from adding the same seconds again.
    startTimePlay = now;
    engine::Preferences::SetInt(Constants::kTimePlay, timePlay);
    Log::Info("TimePLay :{}", timePlay);
    Tracker::SetUserProperties({USER_PROPERTIES_TYPE::time_play, std::to_string(timePlay)});
}

}  // namespace game
