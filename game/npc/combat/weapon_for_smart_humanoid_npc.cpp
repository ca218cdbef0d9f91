#include "game/npc/combat/weapon_for_smart_humanoid_npc.h"

#include "engine/reflect/description.h"
#include "game/npc/body/specific_npc_links.h"
#include "game/weapons/ranged/ranged_weapon.h"

namespace game {
namespace {

void Hang(Ref<Object> placeholder, Ref<Object> parent) {
    if (placeholder && parent) placeholder->SetParent(parent, engine::Keep::LocalPose);
}

}  // namespace

ENGINE_TYPE(WeaponForSmartHumanoidNPC);

void WeaponForSmartHumanoidNPC::Describe(Description<WeaponForSmartHumanoidNPC>& type) {
    type.Field("RightHandWeaponPlaceholder", &WeaponForSmartHumanoidNPC::RightHandWeaponPlaceholder)
        .Field("LeftHandWeaponPlaceholder", &WeaponForSmartHumanoidNPC::LeftHandWeaponPlaceholder);
}

const std::vector<Ref<Weapon>>& WeaponForSmartHumanoidNPC::Init(const SpecificNPCLinks& holder) {
    if (weaponsInCase.empty()) GatherWeapons();

    for (size_t i = 0; i < weaponsInCase.size(); ++i) {
        weaponsInCase[i]->Host().SetActive(false);
        if (const auto gun = weaponsInCase[i].As<RangedWeapon>()) gun->AmmoOutOfCartridgeCount = weaponsStartAmmo[i];
    }
    Hang(RightHandWeaponPlaceholder, holder.RightHand);
    Hang(LeftHandWeaponPlaceholder, holder.LeftHand);
    return weaponsInCase;
}

void WeaponForSmartHumanoidNPC::GatherWeapons() {
    weaponsInCase = Host().FindAllInChildren<Weapon>(engine::Search::IncludeInactive);
    for (const Ref<Weapon>& weapon : weaponsInCase) {
        const auto gun = weapon.As<RangedWeapon>();
        weaponsStartAmmo.push_back(gun ? gun->AmmoOutOfCartridgeCount : 0);
    }
}

void WeaponForSmartHumanoidNPC::DeInit() {
    Hang(RightHandWeaponPlaceholder, Host());
    Hang(LeftHandWeaponPlaceholder, Host());
}

}  // namespace game
