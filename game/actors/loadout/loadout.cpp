/*
 * Maps slots to the text keys under which a loadout stores item ids, and gathers those ids into
 * lists. Skin keys come from the names of the enum, weapon keys from a prefix and a number, so
 * changing either breaks the match with loadouts already stored.
 */
#include "game/actors/loadout/loadout.h"

#include "engine/base/text.h"
#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(Loadout);

void Loadout::Describe(Description<Loadout>& type) {
    type.Named("Game.Shop.Loadout")
        .Field("Weapons", &Loadout::Weapons)
        .Field("Skin", &Loadout::Skin)
        .Field("ActiveSuperpowers", &Loadout::ActiveSuperpowers)
        .Field("PasiveSuperpowers", &Loadout::PasiveSuperpowers);
}

Loadout::Loadout() {
    // Gives every skin slot a key from the start, while Weapons starts empty.
    for (const SkinSlot slot : engine::EnumValues<SkinSlot>()) Skin[KeyFromSkinSlot(slot)] = 0;
}

std::string Loadout::KeyFromWeaponSlot(int slotIndex) {
    return fmt::format("{}{}", WeaponsKeyPrefix, slotIndex);
}

// Undoes KeyFromWeaponSlot: "WeaponSlot3" gives 3. A number too large for an int gives nothing.
std::optional<int> Loadout::WeaponSlotFromKey(std::string_view key) {
    if (!key.starts_with(WeaponsKeyPrefix)) return std::nullopt;
    const auto number = engine::ParseInteger(key.substr(WeaponsKeyPrefix.size()));
    return number && std::in_range<int>(*number) ? std::optional<int>(*number) : std::nullopt;
}

std::string Loadout::KeyFromSkinSlot(SkinSlot slot) {
    return engine::EnumName(slot) + "ID";
}

int Loadout::IDInSkinSlot(SkinSlot slot) const {
    const auto found = Skin.find(KeyFromSkinSlot(slot));
    return found == Skin.end() ? 0 : found->second;
}

std::vector<int> Loadout::GetEquipedSkinIDs() const {
    std::vector<int> ids;
    for (const SkinSlot slot : engine::EnumValues<SkinSlot>()) {
        // Zero means an empty slot and is skipped; an item that fills two slots is listed once.
        if (const int id = IDInSkinSlot(slot)) engine::AddUnique(ids, id);
    }
    return ids;
}

// Unlike GetEquipedSkinIDs, this keeps zeros and repeats. Skin ids come before weapon ids, and
// superpowers are left out.
std::vector<int> Loadout::AllValues() const {
    std::vector<int> ids;
    for (const auto* slots : {&Skin, &Weapons}) {
        for (const auto& [key, id] : *slots) ids.push_back(id);
    }
    return ids;
}

}  // namespace game
