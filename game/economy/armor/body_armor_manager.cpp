/*
 * Loads the player's armour from the profile, spends owned items to refill it, and shows or hides
 * its bar to match. OnEnable reads the saved amount, and OnStart then sets up the stat with it.
 * Damage and buttons end in Refill, which takes an item through UseOne before it touches the
 * armour. Disabling the component or pausing the app saves the amount again.
 */
#include "game/economy/armor/body_armor_manager.h"

#include "game/actors/stats/character_stat_display.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"

namespace game {
namespace {

constexpr std::string_view kProfileKey = "BodyArmor";

/// Takes one item of that class from the player's stock, if there is any.
template <class Item>
bool UseOne() {
    const Ref<ItemsManager> items = ItemsManager::Instance();
    const Ref<Item> item = items ? items->FindItem<Item>() : nullptr;
    // The count is checked before the stock is touched, so a false result has cost nothing.
    if (!item || ShopManager::OwnedCount(*item) <= 0) return false;
    ShopManager::AddToStock(*item, -1);
    return true;
}

}  // namespace

ENGINE_TYPE(BodyArmorManager);

void BodyArmorManager::Describe(Description<BodyArmorManager>& type) {
    type.Field("BodyArmor", &BodyArmorManager::BodyArmor)
        .Method("ResurrectBodyArmor", &BodyArmorManager::ResurrectBodyArmor)
        .Method("ResurrectHealth", &BodyArmorManager::ResurrectHealth);
}

bool BodyArmorManager::UseHealthKit(Player& player) {
    if (!UseOne<GameItemHealth>()) return false;
    // Adding the whole maximum is enough from any health of 0 or above. Need is not checked here,
    // so a caller has to do that first, as ResurrectHealth does.
    player.AddHealth(player.Health.Max);
    return true;
}

void BodyArmorManager::OnEnable() {
    // A missing entry counts as 0, and a negative saved amount is raised to 0.
    BodyArmor.Current = std::max(BaseProfile::ResolveValue(kProfileKey, 0.0f), 0.0f);
}

void BodyArmorManager::OnStart() {
    // The limit comes from the player's maximum health, and Current must already have been loaded
    // by OnEnable.
    BodyArmor.Setup(BodyArmor.Current, PlayerManager::Instance()->Player->Health.Max);
    if (BodyArmor.Current > 0) BodyArmor.StatDisplay->Host().SetActive(true);
}

void BodyArmorManager::Save() const {
    BaseProfile::StoreValue(BodyArmor.Current, kProfileKey);
}

void BodyArmorManager::EnableSlider(bool value) {
    Object& bar = BodyArmor.StatDisplay->Host();
    // Without this return, showing a bar that is already visible would spend another item.
    if (bar.IsSwitchedOn() == value) return;
    bar.SetActive(value);
    if (value) Refill();
}

void BodyArmorManager::Change(float amount) {
    BodyArmor.Change(amount);
    // Refill runs only once the armour is used up, and the bar hides only if that fails.
    if (BodyArmor.Current <= 0 && !Refill()) EnableSlider(false);
}

void BodyArmorManager::ResurrectBodyArmor() {
    // Full armour ends the test before Refill can spend an item. The bar is switched on directly,
    // because EnableSlider would call Refill again and use a second item.
    if (BodyArmor.Current < BodyArmor.Max && Refill()) BodyArmor.StatDisplay->Host().SetActive(true);
}

void BodyArmorManager::ResurrectHealth() {
    Player& player = *PlayerManager::Instance()->Player;
    // A dead player or one at full health keeps the kit.
    if (!player.Dead && player.Health.Current < player.Health.Max) UseHealthKit(player);
}

bool BodyArmorManager::Refill() {
    if (!UseOne<GameItemBodyArmor>()) return false;
    BodyArmor.Setup();
    return true;
}

}  // namespace game
