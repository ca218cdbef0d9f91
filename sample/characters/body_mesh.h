#pragma once

#include "engine/render/mesh.h"
#include "sample/characters/looks.h"

namespace sample {

/// A whole person in one mesh, each part in the space of its bone.
engine::Mesh& BodyMesh(const Look& look);

}  // namespace sample
