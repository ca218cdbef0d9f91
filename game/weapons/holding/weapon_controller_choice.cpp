/*
 * Decides which weapon is in hand and what each slot holds. Slots are chosen through Wield and
 * list entries through InitWeapon with an index, and both paths end in the InitWeapon that
 * prepares currentWeapon. Equipping or emptying a slot changes the loadout entry, the slot's
 * template and its pooled instance together. Where that slot is the chosen one, the fists are
 * taken up first, so that the old instance is out of the hand before it returns to the pool.
 */
#include "engine/ui/image.h"
#include "game/actors/loadout/player_store_profile.h"
#include "game/core/pools/pool_manager.h"
#include "game/weapons/holding/weapon_controller.h"
#include "game/weapons/melee/melee_weapon.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game {
namespace {

// Returns a reference, so an assignment to it changes the current loadout itself; SaveLoadout is a
// separate step.
int& LoadoutEntry(int slotIndex) {
    return PlayerStoreProfile::CurrentLoadout().Weapons[Loadout::KeyFromWeaponSlot(slotIndex)];
}

}  // namespace

void WeaponController::ChooseSlot(int slotIndex) {
    if (WeaponSet.Locked) return;
    // An empty slot has no instance, so choosing it empties the hand.
    Wield(engine::At(WeaponSet.Slots, slotIndex).WeaponInstance);
    currentSlotIndex = slotIndex;
}

// Leaves currentSlotIndex alone, which goes on naming the last chosen slot while the fists are
// out. Without a slot of type None nothing changes.
void WeaponController::ActivateFists() {
    if (WeaponSet.Locked) {
        // A locked set keeps its weapon. It is prepared again only when the picture shows
        // something else.
        if (currentWeapon && WeaponImage && WeaponImage->Sprite != currentWeapon->image) InitWeapon();
    } else if (const WeaponSlot* fists = WeaponSet.GetFirstSlotOfType(WeaponSlotTypes::None)) {
        Wield(fists->WeaponInstance);
    }
}

int WeaponController::EquipWeapon(const IWeaponItem& weaponItem, int slotIndex, bool temporary) {
    if (!MayChange(slotIndex)) return -1;
    // Has to come before UpdateWeaponSlotPlaceholder, which gives the slot's instance back to the
    // pool; currentWeapon would otherwise still refer to it.
    if (slotIndex == currentSlotIndex) ActivateFists();

    const int previous = std::exchange(LoadoutEntry(slotIndex), weaponItem.ItemId());
    WeaponSlot& slot = WeaponSet.Slots[slotIndex];
    slot.WeaponPrefab = weaponItem.WeaponTemplate();
    UpdateWeaponSlotPlaceholder(slotIndex);

    // Set in both cases, because an instance from the pool may carry the value of an earlier use.
    if (const auto gun = slot.WeaponInstance.As<RangedWeapon>()) gun->IsFiniteAmmo = !temporary;
    if (slot.WeaponInstance.As<MeleeWeapon>()) UpdatePlayerStats();
    if (!temporary) PlayerStoreProfile::SaveLoadout();
    return previous;
}

void WeaponController::UnEquipWeapon(int slotIndex) {
    if (!MayChange(slotIndex)) return;
    if (slotIndex == currentSlotIndex) ActivateFists();

    LoadoutEntry(slotIndex) = 0;
    // Cleared before the call below, which would otherwise fetch a new instance of the old
    // template.
    WeaponSet.Slots[slotIndex].WeaponPrefab = {};
    UpdateWeaponSlotPlaceholder(slotIndex);
    PlayerStoreProfile::SaveLoadout();
}

void WeaponController::UpdateWeaponSlotPlaceholder(int slotIndex) {
    WeaponSlot& slot = engine::At(WeaponSet.Slots, slotIndex);
    // The slot lets go of its instance first, so it holds null if there is no template to replace
    // it.
    PoolManager::Instance()->ReturnToPool(std::exchange(slot.WeaponInstance, nullptr));
    if (!slot.WeaponPrefab) return;

    slot.WeaponInstance = PoolManager::Instance()->GetFromPool(slot.WeaponPrefab);
    Object& object = slot.WeaponInstance->Host();
    // The instance stays off until InitWeapon switches it on. Its pose and scale are reset after
    // it gets its new parent, as they are relative to that parent.
    object.SetActive(false);
    object.SetParent(slot.Placeholder);
    object.SetLocalPose({}, {});
    object.SetLocalScale(Vec3::One());
}

WeaponSlotTypes WeaponController::GetTargetSlot(const Weapon& incWeapon) {
    switch (incWeapon.Type) {
        case WeaponTypes::None: return WeaponSlotTypes::None;
        case WeaponTypes::Melee: return WeaponSlotTypes::Melee;
        case WeaponTypes::Pistol:
        case WeaponTypes::SMG: return WeaponSlotTypes::Additional;
        case WeaponTypes::Rifle:
        case WeaponTypes::Shotgun: return WeaponSlotTypes::Main;
        case WeaponTypes::Heavy: return WeaponSlotTypes::Heavy;
    }
    // A type without a case above goes to a Universal slot.
    return WeaponSlotTypes::Universal;
}

void WeaponController::SwitchWeapon(bool right) {
    // The sum may be -1 or one past the end; GetWeapon wraps it round.
    if (Weapons.size() > 1) InitWeapon(currentWeaponIndex + (right ? 1 : -1));
}

void WeaponController::InitWeapon(int index) {
    DeInitWeapon(currentWeapon);
    // With an empty list this changes nothing, and the weapon just put away is taken out again.
    GetWeapon(index);
    InitWeapon();
}

// Only records the choice; putting the old weapon away and preparing the new one is left to
// InitWeapon.
void WeaponController::GetWeapon(int index) {
    const int count = engine::Count(Weapons);
    if (count == 0) return;
    // The remainder of a negative number is negative in C++, hence the added count. With three
    // weapons, -1 gives -1, then 2, and stays 2, the last one; 3 gives 0, the first.
    currentWeaponIndex = (index % count + count) % count;
    currentWeapon = Weapons[currentWeaponIndex];
}

void WeaponController::GetWeapon(std::string_view name) {
    const auto found = std::ranges::find_if(
        Weapons, [&](const Ref<Weapon>& weapon) { return weapon && weapon->Host().Name() == name; });
    GetWeapon(found == Weapons.end() ? 0 : static_cast<int>(found - Weapons.begin()));
}

bool WeaponController::ActivateWeaponByType(WeaponArchetype weapArchetype) {
    // A single weapon gives false even when it is of the wanted archetype.
    if (Weapons.size() < 2) return false;
    const auto found = std::ranges::find_if(Weapons, [&](const Ref<Weapon>& weapon) {
        const auto gun = weapon.As<RangedWeapon>();
        return weapon && weapon->Archetype == weapArchetype && (!gun || gun->AmmoCount() > 0);
    });
    if (found == Weapons.end()) return false;
    InitWeapon(static_cast<int>(found - Weapons.begin()));
    return true;
}

void WeaponController::AddWeaponInList(Weapon& newWeapon) {
    engine::AddUnique(Weapons, newWeapon);
}

void WeaponController::RemoveWeaponFromList(Weapon& oldWeapon) {
    if (!engine::Contains(Weapons, &oldWeapon)) return;
    // Comes before the erasing, since ActivateWeaponByType refuses a list of fewer than two. Of
    // two weapons, erasing first would leave one, and no switch would take place.
    ActivateWeaponByType(WeaponArchetype::Melee);
    std::erase(Weapons, &oldWeapon);
}

}  // namespace game
