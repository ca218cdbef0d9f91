/*
 * Builds new meshes out of old ones and leaves the sources unchanged; only the span form of
 * UVShift writes to what it is given. Combining, detaching and splitting all place their vertices
 * through one helper, so positions and normals are treated alike in each.
 */
#include "game/tools/scene/mesh_utility.h"

#include "engine/base/error.h"

namespace game {
namespace {

using engine::Mat4;
using engine::MeshData;
using engine::Vertex;

/// The one submesh that a mesh of ours holds.
constexpr int kSubMeshCount = 1;

MeshData Placed(const MeshData& mesh, const Mat4& transform) {
    MeshData placed = mesh;
    for (Vertex& vertex : placed.Vertices) {
        vertex.Position = transform.TransformPoint(vertex.Position);
        // A transform that scales would change the length of the normal, so it is brought back to
        // unit length.
        vertex.Normal = transform.TransformVector(vertex.Normal).Normalized();
    }
    return placed;
}

}  // namespace

MeshData MeshUtility::CloneMesh(const MeshData& target, MeshCloneDescription desc) {
    MeshData clone;
    clone.Indices = target.Indices;
    for (const Vertex& vertex : target.Vertices) {
        Vertex& copy = clone.Vertices.emplace_back();
        // Position and bone go across whatever the description says; a channel that is not asked
        // for keeps the value of a fresh Vertex.
        copy.Position = vertex.Position;
        copy.Bone = vertex.Bone;
        if (desc.cloneNormal) copy.Normal = vertex.Normal;
        if (desc.cloneUv) copy.Uv = vertex.Uv;
        if (desc.cloneColor) {
            copy.Color = vertex.Color;
            copy.Tintable = vertex.Tintable;
            copy.Glow = vertex.Glow;
            copy.Gloss = vertex.Gloss;
        }
    }
    return clone;
}

std::span<Vec2> MeshUtility::UVShift(std::span<Vec2> uvs, Vec2 tiling, Vec2 offset) {
    // With tiling 2 and offset 0.5, a coordinate of 0.25 becomes 0.5 + 2 × 0.25 = 1.
    for (Vec2& uv : uvs) uv = {offset.x + tiling.x * uv.x, offset.y + tiling.y * uv.y};
    return uvs;
}

MeshData MeshUtility::UVShift(const MeshData& target, Vec2 tiling, Vec2 offset) {
    // The default description leaves out colour, so the result has neither the colour nor the
    // tint, glow and gloss of the target.
    MeshData clone = CloneMesh(target);
    for (Vertex& vertex : clone.Vertices) UVShift(std::span(&vertex.Uv, 1), tiling, offset);
    return clone;
}

MeshData MeshUtility::CombineMeshes(std::span<const MeshData> meshes, const Mat4& transform) {
    if (meshes.empty()) throw engine::Error("there are no meshes to combine");
    MeshData combined;
    for (const MeshData& mesh : meshes) {
        // Indices count from the start of their own mesh, so they move up by the vertices already
        // joined: after a mesh of 4 vertices, index 2 of the next becomes 6. It must be read
        // before the insertion.
        const auto base = static_cast<std::uint32_t>(combined.Vertices.size());
        const MeshData placed = Placed(mesh, transform);
        combined.Vertices.insert(combined.Vertices.end(), placed.Vertices.begin(), placed.Vertices.end());
        for (const std::uint32_t index : placed.Indices) combined.Indices.push_back(base + index);
    }
    return combined;
}

MeshData MeshUtility::DetachSubMesh(const MeshData& target, int subMeshIndex, const Mat4& transform) {
    if (subMeshIndex < 0 || subMeshIndex >= kSubMeshCount) {
        throw engine::Error("a mesh has {} submesh, and none at {}", kSubMeshCount, subMeshIndex);
    }
    return Placed(target, transform);
}

std::vector<MeshData> MeshUtility::SplitSubMeshes(const MeshData& target, const Mat4& transform) {
    std::vector<MeshData> parts;
    for (int index = 0; index < kSubMeshCount; ++index) parts.push_back(DetachSubMesh(target, index, transform));
    return parts;
}

}  // namespace game
