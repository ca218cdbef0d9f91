/*
 * Registers the second muzzle for reflection; how the gun fires is inherited from RangedWeapon
 * unchanged.
 */
#include "game/weapons/ranged/fire_eyes.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(FireEyes);

void FireEyes::Describe(Description<FireEyes>& type) {
    type.Extends<RangedWeapon>().Field("SecondMuzzle", &FireEyes::SecondMuzzle);
}

}  // namespace game
