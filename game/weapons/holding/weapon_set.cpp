/*
 * Looks up weapon slots by index, type, content and purchase. The searches go through Slots in
 * order, so the first slot that fits wins. A slot counts as filled by its WeaponPrefab, whether or
 * not an instance has been made from it.
 */
#include "game/weapons/holding/weapon_set.h"

#include "engine/reflect/description.h"
#include "game/economy/shop/shop_manager.h"
#include "game/weapons/weapon.h"

namespace game {
namespace {

// The -1 for no match is what the callers below turn into null or pass on.
int FirstIndex(const std::vector<WeaponSlot>& slots, auto fits) {
    const auto found = std::ranges::find_if(slots, fits);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

}  // namespace

void WeaponSlot::Describe(Description<WeaponSlot>& type) {
    type.Field("WeaponSlotType", &WeaponSlot::WeaponSlotType)
        .Field("WeaponPrefab", &WeaponSlot::WeaponPrefab)
        .Field("WeaponInstance", &WeaponSlot::WeaponInstance)
        .Field("Placeholder", &WeaponSlot::Placeholder)
        .Field("BuyToUnlock", &WeaponSlot::BuyToUnlock);
}

bool WeaponSlot::Available() const {
    return !BuyToUnlock || ShopManager::BoughtAlredy(*BuyToUnlock);
}

void WeaponSet::Describe(Description<WeaponSet>& type) {
    type.Field("Slots", &WeaponSet::Slots).Field("Locked", &WeaponSet::Locked);
}

Ref<Weapon> WeaponSet::WeaponInSlot(int index) const {
    // SlotIsEmpty rests on this, so an index outside the set counts as an empty slot.
    return engine::IsValidIndex(Slots, index) ? Slots[index].WeaponPrefab : nullptr;
}

int WeaponSet::FirstSlotOfType(WeaponSlotTypes type) const {
    return FirstIndex(Slots, [type](const WeaponSlot& slot) { return slot.WeaponSlotType == type; });
}

WeaponSlot* WeaponSet::GetFirstSlotOfType(WeaponSlotTypes type) {
    const int index = FirstSlotOfType(type);
    // Points into the vector, so it must not be kept across a change in the number of slots.
    return index < 0 ? nullptr : &Slots[index];
}

WeaponSlot* WeaponSet::GetEmptySlotOfType(WeaponSlotTypes type) {
    // Asks for the exact type and ignores whether the slot has been bought.
    const int index =
        FirstIndex(Slots, [type](const WeaponSlot& slot) { return slot.WeaponSlotType == type && !slot.WeaponPrefab; });
    return index < 0 ? nullptr : &Slots[index];
}

// With a filled Main slot at 0 and a free, empty Universal slot at 1, a search for Main gives 1,
// where GetEmptySlotOfType gives null.
int WeaponSet::GetEmptySlotOfTypeInt(WeaponSlotTypes type) const {
    return FirstIndex(
        Slots, [type](const WeaponSlot& slot) { return slot.Takes(type) && !slot.WeaponPrefab && slot.Available(); });
}

}  // namespace game
