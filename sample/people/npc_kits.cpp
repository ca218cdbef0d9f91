#include "sample/people/npc_kits.h"

#include "engine/reflect/enum.h"
#include "game/weapons/ranged/ranged_weapon.h"
#include "sample/arsenal/arsenal.h"

namespace sample {
namespace {

/// The hero's weapons in slower and weaker hands, so that a fight against three can be won.
void Handicap(Weapon& weapon, float damage, float secondsBetweenAttacks) {
    weapon.Damage = damage;
    weapon.AttackDelay = secondsBetweenAttacks;
}

Weapon& AddArm(Arm arm, Object& grip) {
    return Place(WeaponTemplate(arm).Host(), grip).Get<Weapon>();
}

void AddPistol(Object& grip) {
    auto& pistol = AddArm(Arm::Pistol, grip).Host().Get<RangedWeapon>();
    Handicap(pistol, 5, 1.1f);
    pistol.ScatterAngle = 5;
    pistol.AmmoOutOfCartridgeCount = 60;
    pistol.RangedFireDistanceNPC = 14;
}

}  // namespace

WeaponForSmartHumanoidNPC& KitTemplate(NpcKit kit) {
    Object& kitTemplate = SharedTemplate(fmt::format("People/{}Kit", EnumName(kit)), [kit](Object& root) {
        Object& right = root.CreateChild("RightHand");
        Object& left = root.CreateChild("LeftHand");
        auto& placeholders = root.Add<WeaponForSmartHumanoidNPC>();
        placeholders.RightHandWeaponPlaceholder = right;
        placeholders.LeftHandWeaponPlaceholder = left;

        if (kit == NpcKit::Pistol) AddPistol(right);
        if (kit == NpcKit::Bat) {
            Handicap(AddArm(Arm::Bat, right), 10, 1.4f);
        } else {
            Handicap(AddFists(root, right, left), 5, 1);
        }
    });
    return kitTemplate.Get<WeaponForSmartHumanoidNPC>();
}

}  // namespace sample
