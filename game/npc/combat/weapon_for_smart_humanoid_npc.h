#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class SpecificNPCLinks;
class Weapon;

/// A pooled kit of weapons, which hang under two placeholders that are lent to a fighter's hands.
class WeaponForSmartHumanoidNPC : public Component {
public:
    Ref<Object> RightHandWeaponPlaceholder;
    Ref<Object> LeftHandWeaponPlaceholder;

    /// Gives the weapons, switched off and with their starting ammunition.
    const std::vector<Ref<Weapon>>& Init(const SpecificNPCLinks& holder);
    void DeInit();

    static void Describe(Description<WeaponForSmartHumanoidNPC>& type);

private:
    void GatherWeapons();

    std::vector<Ref<Weapon>> weaponsInCase;
    std::vector<int> weaponsStartAmmo;  ///< for each of them
};

}  // namespace game
