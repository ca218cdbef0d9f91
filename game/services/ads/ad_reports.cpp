/*
 * Turns what happens to ads into analytics: plain named events, structured success or failure
 * records, and revenue reports. An impression first goes into the stored revenue sums, then out as
 * one or two impression events, and last as an ad revenue report. The sums live in the
 * preferences, so they carry over between sessions.
 */
#include "game/services/ads/ad_reports.h"

#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "engine/services/service_settings.h"
#include "engine/storage/preferences.h"
#include "game/core/shell/constants.h"
#include "game/services/analytics/tracker_controller.h"
#include "game/services/manager.h"
#include "game/services/remote_config_control.h"

namespace game {
namespace {

using engine::Analytics;
using engine::Preferences;
using Status = Feature_AD_STATUS;

constexpr char kUnreportedRevenueKey[] = "TaichiTroasCache";

// Small revenues are saved up until they reach the configured threshold. With a threshold of 0.01,
// a stored 0.007 plus 0.004 sends 0.011 and stores 0, while 0.007 plus 0.002 sends nothing and
// stores 0.009.
void AddToRevenueSums(float revenue) {
    float unreported = Preferences::GetFloat(kUnreportedRevenueKey) + revenue;
    if (unreported >= RemoteConfigControl::Instance()->taichi_threshold) {
        Analytics::Send({"ad_revenue_with_threshold", {{"currency", "usd"}, {"value", double{unreported}}}});
        unreported = 0;
    }
    Preferences::SetFloat(kUnreportedRevenueKey, unreported);
    // The lifetime total grows by each revenue and is not reset with the other sum.
    Preferences::SetFloat(Constants::Total_Revenue, Preferences::GetFloat(Constants::Total_Revenue) + revenue);
}

void SendImpression(std::string eventName, const engine::AdImpression& impression) {
    Analytics::Send({std::move(eventName),
                     {{"ad_platform", std::string(engine::Ads::kPlatformName)},
                      {"ad_unit", impression.Unit},
                      {"ad_format", impression.Format},
                      {"ad_network", impression.Network},
                      {"currency", "usd"},
                      {"value", impression.Revenue}}});
}

}  // namespace

void ReportAdEvent(const std::string& name) {
    Manager::Instance()->LogEventAnalytics(name);
}

// Sends two events, so that the total and the share of each place can both be read: name "Show" at
// "Shop" gives "Show" and "Show_Shop".
void ReportAdEvent(const std::string& name, const std::string& position) {
    ReportAdEvent(name);
    ReportAdEvent(name + "_" + position);
}

void ReportAdSuccess(Status::ACTION_NAME kind, const std::string& position) {
    Tracker::LogEvent(
        Status{.action_name = kind, .status_result = Status::STATUS_RESULT::_succeed, .status_Ad_position = position});
}

// Unlike a success, a failure records the connection, which helps tell a missing network from a
// missing ad.
void ReportAdFailure(Status::ACTION_NAME kind, const std::string& position, bool online) {
    Tracker::LogEvent(Status{.status_internet = online ? Status::STATUS_INTERNET::_yes : Status::STATUS_INTERNET::_no,
                             .action_name = kind,
                             .status_result = Status::STATUS_RESULT::_fail,
                             .status_Ad_position = position});
}

void ReportAdNotReady(const std::string& name, Status::ACTION_NAME kind, const std::string& position) {
    // Read once, so that the event's suffix and the failure record agree.
    const bool online = engine::Device::IsOnline();
    ReportAdEvent(name + (online ? "_InternetReady" : "_InternetNotReady"));
    ReportAdFailure(kind, position, online);
    ReportAdEvent(name);
}

// The sums, the paid_ad_impression event and the final revenue report are made for every
// impression; only ad_impression depends on the network.
void ImpressionSuccessEvent(const engine::AdImpression& impression) {
    AddToRevenueSums(static_cast<float>(impression.Revenue));
    SendImpression("paid_ad_impression", impression);
    const auto& primaryNetworkNames = engine::ServiceSettings::Current().Ads.SelfReportingNetworks;
    // A network that reports its own impressions is left out, since a second ad_impression would
    // count the same one twice.
    if (engine::Contains(primaryNetworkNames, impression.Network)) {
        Log::Info("{} reports its impressions by itself", impression.Network);
    } else {
        Log::Info("Reporting an impression of {}", impression.Network);
        SendImpression("ad_impression", impression);
    }
    Analytics::ReportAdRevenue(std::string(engine::Ads::kPlatformName), impression.Revenue, impression.Network,
                               impression.Unit, impression.Placement);
}

}  // namespace game
