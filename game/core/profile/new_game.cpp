// The part of BaseProfile that has to know who keeps progress in it.

#include "game/actors/combat/weapon_types.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/loadout/player_store_profile.h"
#include "game/economy/shop/shop_manager.h"
#include "game/npc/factions/factions_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/stats/stats_list.h"
#include "game/quests/model/qwest.h"
#include "game/vehicles/garage/garage_manager.h"

namespace game {
namespace {

template <class Keys>
void ClearValuesNamedBy() {
    for (const auto& member : engine::EnumOf<Keys>().Members()) BaseProfile::ClearValue(member.Name);
}

}  // namespace

void BaseProfile::ClearBaseProfileWithoutSystemSettings() {
    const engine::Preferences::Batch batch;
    ClearValuesNamedBy<StatsList>();
    ClearValuesNamedBy<WeaponNameList>();
    ClearValuesNamedBy<QwestProfileList>();
    ClearValue(kSkipTrainingKey);

    ShopManager::ClearBI(false);
    PlayerStoreProfile::ClearLoadout();
    FactionsManager::ClearPlayerRelations();
    PlayerInfoManager::ClearPlayerInfo();
    GarageManager::ClearGarageInfo();
}

}  // namespace game
