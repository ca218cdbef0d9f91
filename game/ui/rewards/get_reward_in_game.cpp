/*
 * Runs a repeating countdown that opens a pop-up with a randomly drawn offer and pays the offer
 * out after a rewarded video. OnFrame starts each round and ChangeItem draws the offer into
 * m_itemreward, which the video request, the payment and the closing message all read. How long to
 * wait and how long to show the pop-up come from the remote configuration.
 */
#include "game/ui/rewards/get_reward_in_game.h"

#include "engine/reflect/description.h"
#include "engine/reflect/enum.h"
#include "engine/ui/label.h"
#include "game/core/profile/profile_transaction.h"
#include "game/core/shell/constants.h"
#include "game/economy/shop/shop_manager.h"
#include "game/localization/localization_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/manager.h"
#include "game/services/remote_config_control.h"
#include "game/ui/config.h"
#include "game/ui/hud/player_equipment_item_display.h"

namespace game {
namespace {

// Read afresh for each round, so a changed setting counts from the next countdown on.
float Countdown() {
    return static_cast<float>(RemoteConfigControl::Instance()->time_Countdown_RewardItem);
}

}  // namespace

ENGINE_TYPE(ItemReward);
ENGINE_TYPE(GetRewardInGame);

void ItemReward::Describe(Description<ItemReward>& type) {
    type.Field("DetailItem", &ItemReward::DetailItem)
        .Field("Value", &ItemReward::Value)
        .Field("m_item", &ItemReward::m_item);
}

void GetRewardInGame::Describe(Description<GetRewardInGame>& type) {
    type.Field("itemRewards", &GetRewardInGame::itemRewards)
        .Field("textDetail", &GetRewardInGame::textDetail)
        .Field("PopupItem", &GetRewardInGame::PopupItem)
        .Field("ArmorItem", &GetRewardInGame::ArmorItem)
        .Field("HealthIteam", &GetRewardInGame::HealthIteam)
        .Field("BAButton", &GetRewardInGame::BAButton)
        .Field("HPButton", &GetRewardInGame::HPButton)
        .Method("ChangeItem", &GetRewardInGame::ChangeItem)
        .Method("OnClickGetReward", &GetRewardInGame::OnClickGetReward);
}

void GetRewardInGame::OnStart() {
    Config::getRewardInGame = this;
    timer = Countdown();
}

// The countdown runs on while the pop-up is open, so a long look at one offer shortens the wait for the next.
void GetRewardInGame::OnFrame() {
    timer -= Time::Delta();
    if (timer >= 0) return;
    timer = Countdown();
    if (PopupItem) PopupItem->SetActive(true);
    ChangeItem();
}

void GetRewardInGame::ChangeItem() {
    if (itemRewards.empty()) return;
    const Ref<ItemReward> chosen = Random().Pick(itemRewards);
    for (const Ref<ItemReward>& entry : itemRewards) {
        // One pass both shows the drawn entry and hides the one from the round before.
        if (entry) entry->Host().SetActive(entry == chosen);
    }
    if (!chosen) return;
    m_itemreward = chosen->m_item;
    if (textDetail) {
        // Joins three parts with spaces: the translated detail, the number and the translated name
        // of the reward. A Gem entry with Value 100 ends in "100" and the translation of "Gem".
        textDetail->Text = LocalizationManager::Translated(chosen->DetailItem) + " " + std::to_string(chosen->Value) +
                           " " + LocalizationManager::Translated(engine::EnumName(m_itemreward));
    }
    // Drops the closing still pending from an earlier draw. With a show time of 10 seconds and a
    // new draw after 8, the old call would otherwise close the new offer after 2.
    CancelCalls(&GetRewardInGame::HidePopup);
    CallAfter(static_cast<float>(RemoteConfigControl::Instance()->time_show_itemReward), &GetRewardInGame::HidePopup);
}

void GetRewardInGame::HidePopup() {
    if (PopupItem) PopupItem->SetActive(false);
}

void GetRewardInGame::OnClickGetReward() {
    // The reward's name is part of the placement, so each kind of offer is requested under its
    // own.
    AdsManager::Instance()->ShowRewardVideo({this, &GetRewardInGame::Claimed},
                                            Constants::RW_Claim_Item + std::string(engine::EnumName(m_itemreward)));
}

void GetRewardInGame::Claimed() {
    Item(m_itemreward);
    Manager::ShowMessage("Claim " + std::string(engine::EnumName(m_itemreward)));
}

// Money and gems are paid in the fixed amounts kMoney and kGems, whatever number the offer
// displayed.
void GetRewardInGame::Item(Reward reward) {
    HidePopup();
    const ProfileTransaction claimed;
    switch (reward) {
        case Reward::Armor:
            FreeItem(ArmorItem);
            // Refreshed after the item is given, so that the display reads the new stock.
            if (BAButton) BAButton->UpdateValue();
            break;
        case Reward::HP:
            FreeItem(HealthIteam);
            if (HPButton) HPButton->UpdateValue();
            break;
        case Reward::Money: PlayerInfoManager::Add(PlayerInfoType::Money, kMoney); break;
        case Reward::Gem: PlayerInfoManager::Add(PlayerInfoType::Gems, kGems); break;
        case Reward::Bullet: break;
    }
}

void GetRewardInGame::FreeItem(Ref<GameItem> Armor) {
    if (Armor) ShopManager::Instance()->BuyByAds(Armor);
}

}  // namespace game
