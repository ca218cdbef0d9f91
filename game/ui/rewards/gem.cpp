/*
 * Trades a watched video for gems or money. Each click only asks for the video; the payment waits
 * in the callback, which leads to ShowReward and from there to the reward panel.
 */
#include "game/ui/rewards/gem.h"

#include "engine/reflect/description.h"
#include "game/core/profile/profile_transaction.h"
#include "game/core/shell/constants.h"
#include "game/player/stats/player_info_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/rewards/reward_panel.h"

namespace game {

ENGINE_TYPE(Gem);

void Gem::Describe(Description<Gem>& type) {
    type.Field("RewardPanel", &Gem::RewardPanel)
        .Method("OnClickClaimGem", &Gem::OnClickClaimGem)
        .Method("OnClickClaimMoney", &Gem::OnClickClaimMoney);
}

void Gem::OnClickClaimGem() {
    AdsManager::Instance()->ShowRewardVideo({this, [this] { ShowReward(true, kGems); }}, Constants::RW_ClaimGem);
}

void Gem::OnClickClaimMoney(int value) {
    // The amount is captured by value, because the callback runs after this call has returned.
    AdsManager::Instance()->ShowRewardVideo({this, [this, value] { ShowReward(false, value); }},
                                            Constants::RW_ClaimMoney);
}

void Gem::ShowReward(bool gems, int value) const {
    const ProfileTransaction reward;
    PlayerInfoManager::Add(gems ? PlayerInfoType::Gems : PlayerInfoType::Money, value);
    // The payment is already made here, so a scene without a panel loses only the display and the
    // offer to double.
    if (!RewardPanel) return;
    RewardPanel->Open(PanelType::X2, gems ? RewardType::gem : RewardType::money, value);
}

}  // namespace game
