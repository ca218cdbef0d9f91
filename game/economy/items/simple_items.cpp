/*
 * Carries out what buying or equipping means for the simpler items, mostly by passing their data
 * to the manager that owns the matter: the shop, the player's stats, the levels or the garage.
 * Vehicle items also do work when the registry takes them in, copying figures from their prefab
 * and raising the shared maxima. Those maxima are complete only once the registry has been built.
 */
#include "game/economy/items/simple_items.h"

#include "engine/reflect/description.h"
#include "game/economy/garage/garage_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/stats/level_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/vehicles/drivable_vehicle.h"

namespace game {
namespace {

engine::RunState<float> greatestSpeed;
engine::RunState<float> greatestAcceleration;

}  // namespace

ENGINE_TYPE(GameItemPack);
ENGINE_TYPE(GameItemBonus);
ENGINE_TYPE(GameItemVehicle);
ENGINE_TYPE(GameItemProperty);
ENGINE_TYPE(GameItemHealth);
ENGINE_TYPE(GameItemBodyArmor);
ENGINE_TYPE(GameItemSkill);

void GameItemPack::Describe(Description<GameItemPack>& type) {
    type.Extends<GameItem>().Field("PackedItems", &GameItemPack::PackedItems);
}

void GameItemPack::Proceed(StuffManager& /*stuff*/, bool /*equipOnly*/) {
    // Each entry goes through the shop's Give and not straight to its Proceed. An item listed
    // twice is given twice.
    for (const Ref<GameItem>& packed : PackedItems) ShopManager::Instance()->Give(*packed, false);
}

void GameItemBonus::Describe(Description<GameItemBonus>& type) {
    type.Extends<GameItem>()
        .Field("BonusType", &GameItemBonus::BonusType)
        .Field("BonusValue", &GameItemBonus::BonusValue);
}

bool GameItemBonus::CanBeBought() const {
    // A VIP bonus is on sale only while it would raise the level: at level 2, a bonus of 3 can be
    // bought and one of 2 cannot.
    if (BonusType == BonusTypes::VIP) return PlayerInfoManager::VipLevel() < BonusValue;
    if (BonusType != BonusTypes::Money) return true;
    // Added in 64 bits, because 2,000,000,000 plus 500,000,000 would overflow an int. A total
    // exactly at the maximum is still allowed.
    const int64_t total = int64_t{PlayerInfoManager::Money()} + BonusValue;
    return total <= PlayerInfoManager::Instance()->GetMaxValue(PlayerInfoType::Money);
}

bool GameItemBonus::SameParametrWithOther(Parameters parametrs) const {
    // The bonus type must come first, and a value may follow to narrow the match. An empty list or
    // a third parameter matches nothing.
    if (!StartsWith(parametrs, BonusType)) return false;
    return parametrs.size() == 1 || (parametrs.size() == 2 && parametrs[1] == Parameter(BonusValue));
}

void GameItemBonus::Proceed(StuffManager& /*stuff*/, bool /*equipOnly*/) {
    switch (BonusType) {
        case BonusTypes::EXP: return LevelManager::Instance()->AddExperience(BonusValue, false);
        case BonusTypes::Money: return PlayerInfoManager::Add(PlayerInfoType::Money, BonusValue);
        case BonusTypes::VIP:
            // Taking the larger level keeps a small bonus from demoting the player: level 3 with a
            // bonus of 1 stays 3.
            return PlayerInfoManager::SetVipLevel(std::max(PlayerInfoManager::VipLevel(), BonusValue));
        case BonusTypes::WeaponSlot: return;
    }
}

void GameItemVehicle::Describe(Description<GameItemVehicle>& type) {
    type.Extends<GameItem>().Field("VehiclePrefab", &GameItemVehicle::VehiclePrefab);
}

float GameItemVehicle::maxSpeed() {
    return *greatestSpeed;
}

float GameItemVehicle::maxAcceleration() {
    return *greatestAcceleration;
}

// Needs a prefab with a DrivableVehicle. The maxima only ever rise here: speeds of 40, 55 and 50
// leave 55.
void GameItemVehicle::Init() {
    const auto& vehicle = VehiclePrefab->Get<DrivableVehicle>();
    Speed = vehicle.MaxSpeed;
    Accelation = vehicle.Acceleration;
    *greatestSpeed = std::max(*greatestSpeed, Speed);
    *greatestAcceleration = std::max(*greatestAcceleration, Accelation);
}

void GameItemVehicle::Proceed(StuffManager& /*stuff*/, bool /*equipOnly*/) {
    GarageManager::Instance()->SetVehicle(*this);
}

// Property items override neither IsOfKind nor Proceed, so equipping does not accept them as any
// kind.
void GameItemProperty::Describe(Description<GameItemProperty>& type) {
    type.Extends<GameItem>().Field("Period", &GameItemProperty::Period).Field("Income", &GameItemProperty::Income);
}

void GameItemSkill::Describe(Description<GameItemSkill>& type) {
    type.Extends<GameItem>().Field("typeSkill", &GameItemSkill::typeSkill);
}

bool GameItemSkill::Owned() const {
    return ShopManager::BoughtAlredy(*this);
}

// Goes through the shop, the same place that Owned asks.
void GameItemSkill::Grant() {
    ShopManager::Instance()->Give(*this, false);
}

}  // namespace game
