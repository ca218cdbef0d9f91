#pragma once

#include "game/prelude.h"

namespace game {

class Weapon;

/// A weapon as the shop sells it, which a slot of the loadout names and holds. The shop's weapon items fill it.
class IWeaponItem {
public:
    virtual int ItemId() const = 0;
    /// The weapon's template.
    virtual Ref<game::Weapon> WeaponTemplate() const = 0;

protected:
    ~IWeaponItem() = default;
};

}  // namespace game
