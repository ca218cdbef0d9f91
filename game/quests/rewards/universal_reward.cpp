/*
 * Describes what a reward consists of and pays it out. GiveReward handles money or gems,
 * experience, the item and the faction relations one after another, skipping the parts that are
 * empty, and hands each to the manager that keeps it. Item resolves the id on each call, so
 * IsHaveReward and GiveReward agree on whether an id really names something.
 */
#include "game/quests/rewards/universal_reward.h"

#include <fmt/core.h>

#include "engine/reflect/content_numbers.h"
#include "engine/reflect/description.h"
#include "game/actors/factions/factions_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/events/message_feed.h"
#include "game/player/stats/level_manager.h"
#include "game/player/stats/player_info_manager.h"

namespace game {
namespace {

std::string GainTextFor(PlayerInfoType type, int amount) {
    const PlayerInfoManager& info = *PlayerInfoManager::Instance();
    return UniversalReward::GainText(amount, PlayerInfoManager::VipLevel(), info.GetVipMult(type));
}

void GiveItem(GameItem& item) {
    MessageFeed::Tell(MessageType::Item, item.ShopVariables.Name);
    // An item for which ammunition is given instead is not handed out a second time; the feed has
    // named the item in either case.
    if (ShopManager::GiveAmmoIfOwned(item)) return;
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->Give(item, false);
}

}  // namespace

void FactionRelationReward::Describe(Description<FactionRelationReward>& type) {
    type.Field("Faction", &FactionRelationReward::Faction)
        .Field("ChangeRelationValue", &FactionRelationReward::ChangeRelationValue);
}

void UniversalReward::Describe(Description<UniversalReward>& type) {
    type.Field("ExperienceReward", &UniversalReward::ExperienceReward)
        .Range(0, engine::kLargestContentNumber)
        .Field("MoneyReward", &UniversalReward::MoneyReward)
        .Range(0, engine::kLargestContentNumber)
        .Field("RewardInGems", &UniversalReward::RewardInGems)
        .Field("ItemRewardID", &UniversalReward::ItemRewardID)
        .Range(0, engine::kLargestContentNumber)
        .Field("RelationRewards", &UniversalReward::RelationRewards);
}

Ref<GameItem> UniversalReward::Item() const {
    // 0 is every reward's default, so it stands for none although an item may have that id.
    if (ItemRewardID == kNoItem) return nullptr;
    const Ref<ItemsManager> items = ItemsManager::Instance();
    return items ? items->GetItem(ItemRewardID) : nullptr;
}

bool UniversalReward::IsHaveReward() const {
    // An item id counts only if it resolves to an item, so a reward holding nothing but an unknown
    // id is treated as empty.
    return MoneyReward > 0 || ExperienceReward > 0 || Item() || !RelationRewards.empty();
}

std::string UniversalReward::GainText(int amount, int vipLevel, float vipPercent) {
    if (vipLevel < 1) return fmt::format("{}", amount);
    // The bonus is not rounded: an amount of 150 at 15 percent reads "150 + 22.5". Below VIP level
    // 1 the text is just "150".
    return fmt::format("{} + {}", amount, vipPercent * static_cast<float>(amount) / 100);
}

// Each call pays the whole reward again, since nothing here records that it was paid.
// QwestCompleteViewController relies on this when it calls the method twice for a rewarded video.
void UniversalReward::GiveReward() const {
    if (MoneyReward >= 1) {
        const PlayerInfoType currency = RewardInGems ? PlayerInfoType::Gems : PlayerInfoType::Money;
        MessageFeed::Tell(RewardInGems ? MessageType::Gems : MessageType::Money, GainTextFor(currency, MoneyReward));
        if (RewardInGems) {
            PlayerInfoManager::Add(PlayerInfoType::Gems, MoneyReward);
        } else {
            PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, MoneyReward, true);
        }
    }
    if (ExperienceReward >= 1) {
        MessageFeed::Tell(MessageType::Experience, GainTextFor(PlayerInfoType::Experience, ExperienceReward));
        LevelManager::Instance()->AddExperience(ExperienceReward, true);
    }
    if (const Ref<GameItem> item = Item()) GiveItem(*item);
    if (!RelationRewards.empty()) {
        FactionsManager& factions = *FactionsManager::Instance();
        for (const FactionRelationReward& relation : RelationRewards) {
            factions.ChangePlayerRelations(relation.Faction, relation.ChangeRelationValue);
        }
        // Saved once after the loop, so that several changed factions cost a single save.
        factions.SavePlayerRelations();
    }
}

}  // namespace game
