/*
 * Lends a kit of weapons to a fighter and puts it back afterwards. The first Init records how the
 * kit was laid out; later ones start from that record, switching the weapons off, setting the
 * guns' ammunition and hanging both placeholders on the holder's hands. DeInit reads the same
 * record to undo this, so it relies on an earlier Init having filled it.
 */
#include "game/npc/combat/weapon_for_smart_humanoid_npc.h"

#include <algorithm>
#include <array>

#include "engine/reflect/description.h"
#include "game/npc/body/specific_npc_links.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game {
namespace {

// Does nothing when either side is missing. Keeping the local pose lets the placeholder follow its
// new parent at the same offset.
void Hang(Ref<Object> placeholder, Ref<Object> parent) {
    if (placeholder && parent) placeholder->SetParent(parent, engine::Keep::LocalPose);
}

int PlaceOf(const Ref<Object>& placeholder) {
    return placeholder ? placeholder->SiblingIndex() : 0;
}

}  // namespace

ENGINE_TYPE(WeaponForSmartHumanoidNPC);

void WeaponForSmartHumanoidNPC::Describe(Description<WeaponForSmartHumanoidNPC>& type) {
    type.Field("RightHandWeaponPlaceholder", &WeaponForSmartHumanoidNPC::RightHandWeaponPlaceholder)
        .Field("LeftHandWeaponPlaceholder", &WeaponForSmartHumanoidNPC::LeftHandWeaponPlaceholder);
}

const std::vector<Ref<Weapon>>& WeaponForSmartHumanoidNPC::Init(const SpecificNPCLinks& holder) {
    // Must run before the lines below, which overwrite ammunition, switch weapons off and move the
    // placeholders out of the kit; gathering later would record those changes as the design.
    if (weaponsInCase.empty()) GatherWeapons();

    for (size_t i = 0; i < weaponsInCase.size(); ++i) {
        weaponsInCase[i]->Host().SetActive(false);
        if (const auto gun = weaponsInCase[i].As<RangedWeapon>()) {
            gun->AmmoOutOfCartridgeCount = engine::At(design_.StartAmmo, i);
        }
    }
    Hang(RightHandWeaponPlaceholder, holder.RightHand);
    Hang(LeftHandWeaponPlaceholder, holder.LeftHand);
    return weaponsInCase;
}

void WeaponForSmartHumanoidNPC::GatherWeapons() {
    weaponsInCase = Host().FindAllInChildren<Weapon>(engine::Search::IncludeInactive);
    for (const Ref<Weapon>& weapon : weaponsInCase) {
        const auto gun = weapon.As<RangedWeapon>();
        // Weapons that are not guns get a 0 too, so that one index fits all three lists.
        design_.StartAmmo.push_back(gun ? gun->AmmoOutOfCartridgeCount : 0);
        design_.Shown.push_back(weapon->Host().IsSwitchedOn());
    }
    design_.RightPlace = PlaceOf(RightHandWeaponPlaceholder);
    design_.LeftPlace = PlaceOf(LeftHandWeaponPlaceholder);
}

void WeaponForSmartHumanoidNPC::DeInit() {
    struct Hung {
        Ref<Object> Placeholder;
        int Place;
    };
    std::array hung{Hung{RightHandWeaponPlaceholder, design_.RightPlace},
                    Hung{LeftHandWeaponPlaceholder, design_.LeftPlace}};
    // The nearer place first, so that putting the other one back does not move it.
    std::ranges::sort(hung, {}, &Hung::Place);
    for (const auto& [placeholder, place] : hung) {
        if (!placeholder) continue;
        Hang(placeholder, Host());
        placeholder->SetSiblingIndex(place);
    }
    for (size_t i = 0; i < weaponsInCase.size(); ++i) {
        // A weapon lost during use is skipped, but its index still counts.
        if (weaponsInCase[i]) weaponsInCase[i]->Host().SetActive(engine::At(design_.Shown, i));
    }
}

}  // namespace game
