/*
 * Asks for a rewarded video on a press and adds one upgrade point when the video's callback runs.
 */
#include "game/ui/rewards/upgrade_points_ad_button.h"

#include "engine/reflect/description.h"
#include "game/core/profile/profile_transaction.h"
#include "game/core/shell/constants.h"
#include "game/player/stats/player_info_manager.h"
#include "game/services/ads/ads_manager.h"

namespace game {

ENGINE_TYPE(UpgradePointsAdButton);

void UpgradePointsAdButton::Describe(Description<UpgradePointsAdButton>& type) {
    type.Method("Ads_UPgrade", &UpgradePointsAdButton::Ads_UPgrade);
}

void UpgradePointsAdButton::Ads_UPgrade() {
    AdsManager::Instance()->ShowRewardVideo({this,
                                             [] {
                                                 // Opened inside the callback and not around the
                                                 // request, so that it spans the payment alone. The
                                                 // lambda needs nothing from the component, which is
                                                 // passed only as the callback's owner.
                                                 const ProfileTransaction reward;
                                                 PlayerInfoManager::Add(PlayerInfoType::UpgradePoints, 1);
                                             }},
                                            Constants::RW_UpgradePoints);
}

}  // namespace game
