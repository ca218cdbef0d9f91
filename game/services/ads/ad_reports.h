// What the ad manager tells analytics.
#pragma once

#include <string>

#include "engine/services/ads.h"
#include "game/services/analytics/features.h"

namespace game {

/// A plain event.
void ReportAdEvent(const std::string& name);
/// The plain event, and the same with "_" and the placement appended.
void ReportAdEvent(const std::string& name, const std::string& position);

void ReportAdSuccess(Feature_AD_STATUS::ACTION_NAME kind, const std::string& position);
void ReportAdFailure(Feature_AD_STATUS::ACTION_NAME kind, const std::string& position, bool online = true);
void ReportAdNotReady(const std::string& name, Feature_AD_STATUS::ACTION_NAME kind, const std::string& position);

/// Adds an impression to the stored revenue sums and reports it, whether or not the tracker is ready.
void ImpressionSuccessEvent(const engine::AdImpression& impression);

}  // namespace game
