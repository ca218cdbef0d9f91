#pragma once

#include <utility>

#include "game/prelude.h"

namespace game {

class Weapon;

/// Takes an instance from the pool and puts it at the parent's origin.
Object& MountFromPool(Object& prefab, Object& parent);

/// Puts away a weapon that a vehicle took up: its holder's callbacks go first, then the weapon lets go and returns
/// to the pool.
void ReleaseToPool(Weapon& weapon);

/// The same for a weapon held by reference, which is forgotten; nothing happens when none is held.
template <class Kind>
void ReleaseToPool(Ref<Kind>& held) {
    if (const Ref<Kind> weapon = std::exchange(held, {})) ReleaseToPool(static_cast<Weapon&>(*weapon));
}

}  // namespace game
