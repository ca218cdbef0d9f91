// Where a person wears what the shop sells: a mount for each accessory and a mesh for each layer of clothing.
#pragma once

#include "game/economy/outfit/stuff_helper.h"
#include "sample/prelude.h"

namespace sample {

/// Gives the helper the eleven accessory mounts on the model's bones and the twenty clothing meshes, all hidden: the
/// model's own body shows until something is bought.
void DressModel(StuffHelper& helper, Object& model);

}  // namespace sample
