// Each weapon is drawn once, from the side. That drawing gives both its mesh and its icon.
#pragma once

#include <optional>

#include "engine/ui/sprite.h"
#include "sample/arsenal/arsenal.h"

namespace sample {

Sprite& IconOf(Arm arm);
Sprite& FistsIcon();
/// Where its shots leave, in the grip's space.
Vec3 MuzzleOf(Arm arm);
/// Where the other hand holds it, in the grip's space, for a gun held with both.
std::optional<Vec3> SupportOf(Arm arm);

/// The child that AddWeaponModel gives a minigun. Its x runs along the barrels.
inline constexpr char kMinigunBarrels[] = "Barrels";

}  // namespace sample
