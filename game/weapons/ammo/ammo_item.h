#pragma once

#include "game/actors/combat/weapon_types.h"

namespace game {

/// An ammunition as the shop sells it, whose owned count is a stock's. The shop's ammunition items fill it.
class IAmmoItem {
public:
    virtual int ItemId() const = 0;
    virtual AmmoTypes Ammo() const = 0;
    /// The rounds in one stack of it.
    virtual int RoundsPerStack() const = 0;

protected:
    ~IAmmoItem() = default;
};

}  // namespace game
