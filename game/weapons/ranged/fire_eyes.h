#pragma once

#include "game/weapons/ranged/ranged_weapon.h"

namespace game {

/// The twin eye lasers: one gun with two muzzles.
class FireEyes : public RangedWeapon {
public:
    Ref<Object> SecondMuzzle;

    static void Describe(Description<FireEyes>& type);
};

}  // namespace game
