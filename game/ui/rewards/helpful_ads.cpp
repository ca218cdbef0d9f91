/*
 * Gives the player help in exchange for a rewarded video, with one component for each kind of
 * help. Offer opens the shared yes-or-no dialog and hands it HelpAccepted as the answer to yes;
 * being virtual, that call lands in the derived component. The shares are fractions of a maximum,
 * so 0.25 means a quarter.
 */
#include "game/ui/rewards/helpful_ads.h"

#include <cmath>

#include "engine/reflect/description.h"
#include "game/core/profile/profile_transaction.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/quests/rewards/qwest_timer_manager.h"
#include "game/ui/hud/in_game_log_manager.h"
#include "game/ui/menus/universal_yes_no_panel_rewarded.h"
#include "game/ui/rewards/helpful_ads_kinds.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace game {
namespace {

// Empty when there is no player manager, which the callers test before they give anything.
Ref<Player> ThePlayer() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->Player : nullptr;
}

}  // namespace

ENGINE_TYPE(HelpfulAds);
ENGINE_TYPE(HealingAds);
ENGINE_TYPE(TimeAds);
ENGINE_TYPE(SecondBreathAds);
ENGINE_TYPE(RepairAds);
ENGINE_TYPE(MoneyAds);
ENGINE_TYPE(AmmoAds);
ENGINE_TYPE(RessurectAds);

void HelpfulAds::Describe(Description<HelpfulAds>& type) {
    type.Field("Message", &HelpfulAds::Message)
        .Method("HelpAccepted", &HelpfulAds::HelpAccepted)
        .Method("Offer", &HelpfulAds::Offer);
}

void HelpfulAds::Offer() {
    // Only the request is made here; nothing is given until the dialog calls back.
    UniversalYesNoPanelRewarded::Instance()->DisplayOffer(
        {.message = Message, .onYesAction = {this, &HelpfulAds::HelpAccepted}});
}

void HealingAds::Describe(Description<HealingAds>& type) {
    type.Extends<HelpfulAds>().Field("HealProcent", &HealingAds::HealProcent);
}

void HealingAds::HelpAccepted() {
    const Ref<Player> player = ThePlayer();
    if (!player) return;
    // Lifts negative health to 1 first, so that the share is added to 1 and not swallowed by the
    // deficit. At -30 of 100, a quarter would otherwise not even reach zero.
    if (player->Health.Current < 0) player->Health.Current = 1;
    player->AddHealth(player->Health.Max * HealProcent);
    InGameLogManager::Tell(MessageType::HealthPack,
                           std::to_string(engine::ToInt(std::floor(HealProcent * 100))) + "% ");
}

void TimeAds::Describe(Description<TimeAds>& type) {
    type.Extends<HelpfulAds>().Field("ProcentTime", &TimeAds::ProcentTime);
}

void TimeAds::HelpAccepted() {
    QwestTimerManager::Instance()->AddAdditionalTimeOfProcentMaxTime(ProcentTime);
}

void SecondBreathAds::Describe(Description<SecondBreathAds>& type) {
    type.Extends<HelpfulAds>().Field("RecoveryProcent", &SecondBreathAds::RecoveryProcent);
}

void SecondBreathAds::HelpAccepted() {
    if (const Ref<Player> player = ThePlayer()) {
        // A reference into the player, which `player` keeps hold of for the length of this block.
        CharacterStat& stamina = player->stats.stamina;
        stamina.Change(stamina.Max * RecoveryProcent);
    }
}

void RepairAds::Describe(Description<RepairAds>& type) {
    type.Extends<HelpfulAds>().Field("RepairProcent", &RepairAds::RepairProcent);
}

void RepairAds::HelpAccepted() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // Each link may be missing: the manager, a vehicle driven before, its status. The chain then
    // ends empty and nothing is repaired.
    const Ref<DrivableVehicle> vehicle = interactions ? interactions->LastDrivableVehicle : nullptr;
    const Ref<VehicleStatus> status = vehicle ? vehicle->GetVehicleStatus() : nullptr;
    // Half of the maximum by default, whatever the damage: a vehicle with a maximum of 1000 is
    // repaired by 500.
    if (status) status->Repair(status->Health.Max * RepairProcent);
}

void MoneyAds::Describe(Description<MoneyAds>& type) {
    type.Extends<HelpfulAds>()
        .Field("AdsType", &MoneyAds::AdsType)
        .Field("ByGems", &MoneyAds::ByGems)
        .Field("AddedMoney", &MoneyAds::AddedMoney);
}

void MoneyAds::HelpAccepted() {
    const ProfileTransaction payment;
    // ByGems alone picks the currency; AdsType is only what HelpType reports. Gems return here and
    // so put no line in the log.
    if (ByGems) return PlayerInfoManager::Add(PlayerInfoType::Gems, AddedMoney);
    PlayerInfoManager::Add(PlayerInfoType::Money, AddedMoney);
    InGameLogManager::Tell(MessageType::Money, std::to_string(AddedMoney));
}

void AmmoAds::Describe(Description<AmmoAds>& type) {
    type.Extends<HelpfulAds>();
}

void AmmoAds::HelpAccepted() {
    if (const Ref<Player> player = ThePlayer()) player->AddAmmoForCurrentWeapon();
}

// HelpAccepted is not overridden, so accepting runs the base's empty one.
void RessurectAds::Describe(Description<RessurectAds>& type) {
    type.Extends<HelpfulAds>();
}

}  // namespace game
