#include "game/quests/rewards/universal_reward.h"

#include <fmt/format.h>

#include "engine/reflect/description.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/npc/factions/factions_manager.h"
#include "game/player/stats/level_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/ui/hud/in_game_log_manager.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

Ref<GameItem> ItemOf(int id) {
    const Ref<ItemsManager> items = ItemsManager::Instance();
    return items ? items->GetItem(id) : nullptr;
}

void Tell(MessageType type, std::string_view text) {
    if (const Ref<InGameLogManager> feed = InGameLogManager::instance) feed->RegisterNewMessage(type, text);
}

/// The amount, and the VIP bonus on it when the player has one.
std::string WithVipBonus(PlayerInfoType type, int amount) {
    const Ref<PlayerInfoManager> wallet = PlayerInfoManager::Instance();
    if (PlayerInfoManager::VipLevel() < 1) return fmt::format("{}", amount);
    return fmt::format("{} + {}", amount, wallet->GetVipMult(type) * static_cast<float>(amount) / 100);
}

}  // namespace

void FactionRelationReward::Describe(Description<FactionRelationReward>& type) {
    type.Field("Faction", &FactionRelationReward::Faction)
        .Field("ChangeRelationValue", &FactionRelationReward::ChangeRelationValue);
}

void UniversalReward::Describe(Description<UniversalReward>& type) {
    type.Field("ExperienceReward", &UniversalReward::ExperienceReward)
        .Field("MoneyReward", &UniversalReward::MoneyReward)
        .Field("RewardInGems", &UniversalReward::RewardInGems)
        .Field("ItemRewardID", &UniversalReward::ItemRewardID)
        .Field("RelationRewards", &UniversalReward::RelationRewards);
}

bool UniversalReward::IsHaveReward() const {
    return MoneyReward > 0 || ExperienceReward > 0 || ItemOf(ItemRewardID) || !RelationRewards.empty();
}

void UniversalReward::GiveReward() const {
    if (MoneyReward >= 1) {
        const Ref<PlayerInfoManager> wallet = PlayerInfoManager::Instance();
        Tell(RewardInGems ? MessageType::Gems : MessageType::Money, WithVipBonus(PlayerInfoType::Money, MoneyReward));
        if (RewardInGems) {
            wallet->ChangeInfoValue(PlayerInfoType::Gems, MoneyReward, false);
        } else {
            wallet->ChangeInfoValue(PlayerInfoType::Money, MoneyReward, true);
        }
    }
    if (ExperienceReward >= 1) {
        if (const Ref<LevelManager> levels = LevelManager::instance) levels->AddExperience(ExperienceReward, true);
        Tell(MessageType::Experience, WithVipBonus(PlayerInfoType::Experience, ExperienceReward));
    }
    if (const Ref<GameItem> item = ItemOf(ItemRewardID)) {
        Tell(MessageType::Item, item->ShopVariables.Name);
        const Ref<GameItemWeapon> weapon = item.As<GameItemWeapon>();
        const Ref<AmmoManager> ammo = AmmoManager::Instance();
        if (weapon && ShopManager::BoughtAlredy(*weapon)) {
            if (weapon->Weapon && ammo) ammo->AddAmmo(weapon->Weapon->AmmoType);
        } else if (const Ref<ShopManager> shop = ShopManager::Instance()) {
            shop->Give(*item, false);
        }
    }
    if (const Ref<FactionsManager> factions = FactionsManager::instance; factions && !RelationRewards.empty()) {
        for (const FactionRelationReward& relation : RelationRewards) {
            factions->ChangePlayerRelations(relation.Faction, relation.ChangeRelationValue);
        }
        factions->SavePlayerRelations();
    }
}

}  // namespace game
