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
    /// Takes the placeholders back, and leaves the kit as it was made, for its next holder.
    void DeInit();

    static void Describe(Description<WeaponForSmartHumanoidNPC>& type);

private:
    /// The kit as content made it, which each use starts from.
    struct Design {
        std::vector<int> StartAmmo;  ///< for each weapon
        std::vector<bool> Shown;     ///< for each weapon
        /// Where the placeholders lie among the kit's children, which is the order that look-ups see.
        int RightPlace = 0;
        int LeftPlace = 0;
    };

    void GatherWeapons();

    std::vector<Ref<Weapon>> weaponsInCase;
    Design design_;
};

}  // namespace game
