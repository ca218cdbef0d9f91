// What holds for every ragdoll: its bones mirror those of the model that it stands in for, name for name.
#pragma once

#include "game/prelude.h"

namespace game::RagdollRig {

/// Throws when it has none.
Object& Hips(const Object& ragdoll);

/// Gives an inactive ragdoll the model's pose, a layer, and a starting velocity for every limb.
void CopyTransformRecurse(const Object& model, Object& ragdoll, int layer, Vec3 velocity);

}  // namespace game::RagdollRig
