/*
 * Displays a reward that its giver has already paid, with an optional extra for a video. Open sets
 * the offer and the contents and then switches the panel on; the buttons act on that stored type,
 * amount and offer. Doubling pays here, whereas another spin is passed back to the wheel.
 * Switching the panel on and off is what pauses and resumes play, so each way of closing goes
 * through the host object.
 */
#include "game/ui/rewards/reward_panel.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/core/profile/profile_transaction.h"
#include "game/core/shell/constants.h"
#include "game/player/stats/player_info_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/config.h"
#include "game/ui/menus/n_ui_game.h"
#include "game/ui/spin/spin_manager.h"
#include "game/ui/ui_game.h"

namespace game {
namespace {

/// Pictures of things other than the two currencies show twice as large.
constexpr float kThingEnlargement = 2;

}  // namespace

ENGINE_TYPE(RewardPanel);

void RewardPanel::Describe(Description<RewardPanel>& type) {
    type.Field("RewardImg", &RewardPanel::RewardImg)
        .Field("RewardValue", &RewardPanel::RewardValue)
        .Field("RewardSprites", &RewardPanel::RewardSprites)
        .Field("AdsRewardSpinBtn", &RewardPanel::AdsRewardSpinBtn)
        .Field("AdsRewardX2Btn", &RewardPanel::AdsRewardX2Btn)
        .Field("spinPanel", &RewardPanel::spinPanel)
        .Method("BtnAccept", &RewardPanel::BtnAccept)
        .Method("BtnAdsSpin", &RewardPanel::BtnAdsSpin)
        .Method("BtnAdsX2", &RewardPanel::BtnAdsX2);
}

void RewardPanel::OnEnable() {
    if (const Ref<UIGame> game = UIGame::Instance()) game->Pause();
}

// A reward won on a page of the menu, such as the daily reward's, leaves play resting under that page.
void RewardPanel::OnDisable() {
    const Ref<N_UIGame> menu = Config::n_UIGame;
    if (menu && menu->Player && !menu->Player->IsSwitchedOn()) return;
    if (const Ref<UIGame> game = UIGame::Instance()) game->Resume();
}

void RewardPanel::SetUpReward(RewardType type, int value) {
    currentType = type;
    currentValueReward = value;
    const auto index = static_cast<size_t>(type);
    // A type with no picture in the list keeps the former picture; the amount below is still
    // updated.
    if (RewardImg && index < RewardSprites.size()) {
        RewardImg->Sprite = RewardSprites[index];
        if (RewardImg->Sprite) {
            // Depends on the order of RewardType: whatever comes after gem counts as a thing and
            // is drawn at twice its native size.
            const float scale = type > RewardType::gem ? kThingEnlargement : 1;
            RewardImg->Host().Get<engine::Widget>().SetSize(RewardImg->Sprite->NativeSize() * scale);
        }
    }
    if (RewardValue) RewardValue->Text = "X" + std::to_string(value);
}

void RewardPanel::SetOffer(PanelType type, Ref<SpinManager> spin) {
    panelType = type;
    if (AdsRewardX2Btn) AdsRewardX2Btn->SetActive(type == PanelType::X2);
    if (AdsRewardSpinBtn) AdsRewardSpinBtn->SetActive(type == PanelType::Spin);
    // Other offers leave an earlier wheel in spinPanel, which is why the buttons test panelType as
    // well. A spin offer without a wheel empties it, and BtnAdsSpin then does nothing.
    if (type == PanelType::Spin) spinPanel = std::move(spin);
}

void RewardPanel::Open(PanelType offer, RewardType type, int value, Ref<SpinManager> spin) {
    SetOffer(offer, std::move(spin));
    SetUpReward(type, value);
    // Last, so that the panel appears with its new contents already set.
    Host().SetActive(true);
}

void RewardPanel::BtnAccept() {
    // Closes the wheel along with the reward, but only when the wheel made this offer.
    if (panelType == PanelType::Spin && spinPanel) spinPanel->Host().SetActive(false);
    Host().SetActive(false);
}

void RewardPanel::BtnAdsSpin() {
    if (panelType != PanelType::Spin || !spinPanel) return;
    // The wheel accepts this because it set canClick again before it opened the panel.
    spinPanel->BtnAdsSpinClicked();
    Host().SetActive(false);
}

void RewardPanel::BtnAdsX2() {
    AdsManager::Instance()->ShowRewardVideo({this, &RewardPanel::PayDouble}, Constants::RW_X2_REWARD_PANEL);
}

// On top of the reward already paid, so that the player ends with three times it.
void RewardPanel::PayDouble() {
    const ProfileTransaction payment;
    Host().SetActive(false);
    // Doubled in 64 bits and then capped, since the product may not fit an int: 2,000,000,000
    // becomes 2,147,483,647. A prize of 500 gives 1000 here, on top of the 500 paid before.
    const int doubled = static_cast<int>(std::min<int64_t>(int64_t{2} * currentValueReward, INT32_MAX));
    if (currentType == RewardType::gem) {
        PlayerInfoManager::Add(PlayerInfoType::Gems, doubled);
    } else if (currentType == RewardType::money) {
        PlayerInfoManager::Add(PlayerInfoType::Money, doubled);
    } else {
        // Things cannot be doubled; the panel has closed, and the stored reward stays as it was.
        return;
    }
    // Keeps CurrentValue in step with the amount just paid.
    SetUpReward(currentType, doubled);
}

}  // namespace game
