/*
 * Keeps the slotted powers in one array and mirrors their ids in the current loadout. Adding and
 * removing switch the power on or off and then save, so that array and loadout stay in step.
 * Loading merely fills the array; EnableEbilities has to be called afterwards to switch the loaded
 * powers on.
 */
#include "game/economy/loadout/player_ability_manager.h"

#include "game/actors/loadout/player_store_profile.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/outfit/skin_items.h"

namespace game {
namespace {

using Slots = PlayerAbilityManager::Slots;

constexpr size_t kActiveSlots = std::tuple_size_v<decltype(Loadout::ActiveSuperpowers)>;
constexpr size_t kPassiveSlots = std::tuple_size_v<decltype(Loadout::PasiveSuperpowers)>;

// The active slots, then the passive ones.
engine::RunState<std::array<Ref<GameItemAbility>, kActiveSlots + kPassiveSlots>> slots;

Slots SlotsFor(const GameItemAbility& ability) {
    return ability.IsActive ? PlayerAbilityManager::ActiveAbilities() : PlayerAbilityManager::PasiveAbilities();
}

int& StoredId(size_t slot) {
    Loadout& loadout = PlayerStoreProfile::CurrentLoadout();
    // Passive slots follow the active ones in the flat index: with three active slots, slot 4 is
    // passive slot 1.
    return slot < kActiveSlots ? loadout.ActiveSuperpowers[slot] : loadout.PasiveSuperpowers[slot - kActiveSlots];
}

}  // namespace

Slots PlayerAbilityManager::ActiveAbilities() {
    return Slots(*slots).first(kActiveSlots);
}

Slots PlayerAbilityManager::PasiveAbilities() {
    return Slots(*slots).last(kPassiveSlots);
}

// slotNumber counts within the power's own group. The old occupant is disabled before the new one
// is enabled, so putting a power into the slot it already holds leaves it on.
void PlayerAbilityManager::AddAbility(GameItemAbility& ability, int slotNumber) {
    if (const auto old = std::exchange(engine::At(SlotsFor(ability), slotNumber), ability)) old->Disable();
    ability.Enable();
    SaveAbilities();
}

void PlayerAbilityManager::RemoveAbility(GameItemAbility& ability) {
    const int index = GetSlotIndex(ability);
    // A power in no slot is left as it is, with nothing disabled or saved.
    if (index < 0) return;
    SlotsFor(ability)[index] = {};
    ability.Disable();
    SaveAbilities();
}

int PlayerAbilityManager::GetSlotIndex(const GameItemAbility& ability) {
    const Slots own = SlotsFor(ability);
    const auto found = std::ranges::find_if(own, [&](const auto& slot) { return slot && slot->ID == ability.ID; });
    return found == own.end() ? -1 : static_cast<int>(found - own.begin());
}

bool PlayerAbilityManager::SkinCanBeRemoved(const GameItemSkin& skin, const GameItemAbility& ability) {
    return std::ranges::none_of(*slots, [&](const Ref<GameItemAbility>& other) {
        // The ability itself is left out, so the answer is the same before and after it leaves its
        // slot.
        return other && other->ID != ability.ID && engine::Contains(other->RelatedSkins, &skin);
    });
}

void PlayerAbilityManager::SaveAbilities() {
    for (size_t slot = 0; const Ref<GameItemAbility>& ability : *slots) StoredId(slot++) = ability ? ability->ID : 0;
    PlayerStoreProfile::SaveLoadout();
}

void PlayerAbilityManager::LoadAbilities() {
    for (size_t slot = 0; Ref<GameItemAbility> & ability : *slots) {
        const int id = StoredId(slot++);
        const Ref<GameItem> item = id == 0 ? nullptr : ItemsManager::Instance()->GetItem(id);
        // An empty slot or an id with no item is passed over quietly; the error below is for an
        // item of another class.
        if (!item) continue;
        ability = item.As<GameItemAbility>();
        if (!ability) Log::Error("The item {} in a super-power slot is no ability", id);
    }
}

void PlayerAbilityManager::EnableEbilities() {
    for (const Ref<GameItemAbility>& ability : *slots) {
        if (ability) ability->Enable();
    }
}

}  // namespace game
