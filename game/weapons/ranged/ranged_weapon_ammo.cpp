/*
 * Keeps a gun's rounds balanced between its cartridge and a stock, which is a shared container
 * when the hero holds the gun and the gun's own count otherwise. Reloads, pickups and discharging
 * all go through Stock and AddToStock, so they need not know which of the two is in use. Init has
 * to run first, since it finds the hero and from that the container. For a hero's gun with an
 * energy price, stamina stands in for the cartridge when rounds are counted or spent.
 */
#include "game/actors/body/hero.h"
#include "game/actors/damage/hit_entity.h"
#include "game/actors/stats/character_stat.h"
#include "game/weapons/ammo/ammo_manager.h"
#include "game/weapons/ammo/joint_ammo_container.h"
#include "game/weapons/holding/hero_manager.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game {

void RangedWeapon::Init() {
    // The base call sets hero, which the choice of stock and the count of rounds below both read.
    Weapon::Init();
    use_ = {};
    const Ref<AmmoManager> stocks = hero ? AmmoManager::Instance() : nullptr;
    AmmoContainer = stocks ? stocks->GetContainer(AmmoType) : nullptr;
    // An empty gun is filled at once, without the reload's delay.
    if (IsCartridgeEmpty()) RechargeFinish();
}

void RangedWeapon::DeInit() {
    ForgetCallbacks();
    Discharge();
}

void RangedWeapon::ForgetCallbacks() {
    AmmoChangedEvent = {};
    RechargeStartedEvent = {};
}

int RangedWeapon::AmmoInCartridgeCount() const {
    return hero && EnergyCost > 0 ? ShotsInStamina(EnergyCost) : ammoInCartridgeCount;
}

int RangedWeapon::ShotsInStamina(float price) const {
    return engine::ToInt(hero->Stamina().Current / price);
}

int RangedWeapon::AmmoCount() const {
    // The sum is made in double because two large ints could overflow.
    return engine::ToInt(static_cast<double>(Stock()) + ammoInCartridgeCount);
}

std::string RangedWeapon::AmmoCountText() const {
    return IsFiniteAmmo ? fmt::format("{} / {}", ammoInCartridgeCount, Stock()) : std::to_string(ammoInCartridgeCount);
}

void RangedWeapon::ChangeAmmo(int amount) {
    if (amount > 0) {
        AddToStock(amount);
    } else if (hero && EnergyCost != 0) {
        // The price is per call: the size of amount plays no part, so -1 and -3 cost the same
        // stamina.
        hero->Stamina().SetAmount(-EnergyCost);
    } else {
        ammoInCartridgeCount += amount;
    }
    AmmoChangedEvent(*this);
}

void RangedWeapon::CheckRecharge() {
    // Endless ammunition passes even with an empty stock, because RechargeFinish then takes
    // nothing from it.
    const bool hasRounds = Stock() > 0 || !IsFiniteAmmo;
    if (!IsRecharging && hasRounds && ammoInCartridgeCount < AmmoCartridgeCapacity) RechargeCall();
}

Routine RangedWeapon::Recharge() {
    RechargeStart();
    co_await engine::Seconds(RechargeDelay);
    RechargeFinish();
}

void RangedWeapon::RechargeStart() {
    // Set before the event, so that a listener already sees the reload running.
    IsRecharging = true;
    use_.RechargeStartTime = Time::Now();
    RechargeStartedEvent(*this);
    if (BigGun) ShowModel(true);
}

void RangedWeapon::RechargeFinish() {
    IsRecharging = false;
    if (IsFiniteAmmo) {
        // With a capacity of 30, 12 rounds loaded and 10 in stock, min(18, 10) moves 10 and leaves
        // 22 and 0. A stock below zero counts as empty. A cartridge above its capacity gives a
        // negative number, which sends the surplus back to the stock.
        const int moved = std::min(AmmoCartridgeCapacity - ammoInCartridgeCount, std::max(Stock(), 0));
        ammoInCartridgeCount += moved;
        AddToStock(-moved);
    } else {
        ammoInCartridgeCount = AmmoCartridgeCapacity;
    }
    AmmoChangedEvent(*this);
    RechargeSuccessfullEvent(*this);
    SaveStock();
}

void RangedWeapon::Discharge() {
    // The cartridge is emptied as it is read, so a second call has no rounds to add again. With
    // endless ammunition the rounds are simply dropped.
    const int rounds = std::exchange(ammoInCartridgeCount, 0);
    if (!IsFiniteAmmo) return;
    AddToStock(rounds);
    SaveStock();
}

int RangedWeapon::Stock() const {
    return AmmoContainer ? AmmoContainer->AmmoCount() : AmmoOutOfCartridgeCount;
}

void RangedWeapon::AddToStock(int rounds) {
    if (AmmoContainer) return AmmoContainer->AddRounds(rounds);
    AmmoOutOfCartridgeCount += rounds;
}

void RangedWeapon::SaveStock() const {
    if (AmmoContainer && EnergyCost <= 0 && IHeroManager::Instance()->DefaultHero() == hero) AmmoContainer->SaveAmmo();
}

}  // namespace game
