#pragma once

#include <span>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/render/mesh_data.h"
#include "game/prelude.h"

namespace game {

/// Which of a mesh's channels a clone takes besides its corners and triangles.
struct MeshCloneDescription {
    bool cloneNormal = true;
    bool cloneUv = true;
    bool cloneColor = false;
};

/// Copies, re-maps and joins meshes, as the authoring tools need. A mesh here is one submesh: its triangles.
class MeshUtility {
public:
    static engine::MeshData CloneMesh(const engine::MeshData& target, MeshCloneDescription desc = {});
    /// Each point becomes offset + tiling × point, in place.
    static std::span<Vec2> UVShift(std::span<Vec2> uvs, Vec2 tiling, Vec2 offset);
    /// A clone whose texture coordinates are shifted; the mesh is left as it was.
    static engine::MeshData UVShift(const engine::MeshData& target, Vec2 tiling, Vec2 offset);
    /// The meshes placed by the one transform, as one mesh. Throws on none.
    static engine::MeshData CombineMeshes(std::span<const engine::MeshData> meshes, const engine::Mat4& transform);
    /// The submesh placed by the transform. Throws on an index that names no submesh.
    static engine::MeshData DetachSubMesh(const engine::MeshData& target, int subMeshIndex,
                                          const engine::Mat4& transform);
    /// One mesh for each submesh, in order.
    static std::vector<engine::MeshData> SplitSubMeshes(const engine::MeshData& target, const engine::Mat4& transform);
};

}  // namespace game
