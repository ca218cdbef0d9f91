#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/render/mesh_data.h"
#include "engine/render/surface.h"

namespace engine {

class Mesh;

/// The top three rows of a transform, as shaders take it. All zeros draws nothing.
struct Placement {
    std::array<Vec4, 3> Rows;

    static Placement Of(const Mat4& matrix) { return {{matrix.Row(0), matrix.Row(1), matrix.Row(2)}}; }

    bool operator==(const Placement&) const = default;
};

struct RibbonPoint {
    Vec3 Position;
    float Width = 0;
    engine::Color Color;
    float U = 0;
};

/// What one pass shows: renderers add to it, Arrange merges and orders that into draw calls, and a device draws them.
class DrawList {
public:
    /// One copy of a mesh.
    struct Instance {
        Placement Where;
        engine::Color Color;
        engine::Color Tint;

        bool operator==(const Instance&) const = default;
    };

    /// A run of one of the list's arrays.
    struct Range {
        int First = 0;
        int Count = 0;

        bool operator==(const Range&) const = default;
    };

    struct Call {
        const engine::Mesh* Mesh = nullptr;  ///< none for loose shapes
        engine::Surface Surface;             ///< its colours have moved into the instances
        bool Mirrored = false;
        float Depth = 0;
        /// What its triangles cover in the world; unknown for a figure, whose bones carry its vertices.
        std::optional<engine::Bounds> Covers;
        Range Instances;
        Range Bones;
        Range Shapes;

        bool IsOpaque() const { return Surface.Blend == Blend::Opaque; }

        bool operator==(const Call&) const = default;
    };

    /// Empties it for a viewer at that pose.
    void Reset(Vec3 eyePosition, Quat eyeRotation, bool orthographic);

    Vec3 EyePosition() const { return eyePosition_; }
    Quat EyeRotation() const { return eyeRotation_; }
    Vec3 TowardsEye(Vec3 point) const;

    void AddMesh(const Mesh& mesh, const Mat4& transform, const Surface& surface);
    /// Gives the figure's bones to fill in before anything else is added.
    std::span<Placement> AddFigure(const Mesh& mesh, int boneCount, Vec3 centre, const Surface& surface);

    /// Starts a group of loose shapes, which are unlit and seen from both sides. `centre` places it in the order.
    void BeginShapes(Surface surface, Vec3 centre);
    /// The corners go round the quad.
    void AddQuad(const std::array<Vertex, 4>& corners);
    void AddRectangle(Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color color, Rect uv = {0, 0, 1, 1});
    void AddRibbon(std::span<const RibbonPoint> points);

    /// Opaque calls come first, nearest first, with like meshes merged; then blended ones, farthest first.
    void Arrange();

    std::span<const Call> Calls() const { return calls_; }
    std::span<const Instance> Instances() const { return instances_; }
    std::span<const Placement> Bones() const { return bones_; }
    std::span<const Vertex> ShapeVertices() const { return shapeVertices_; }

    bool operator==(const DrawList&) const = default;

private:
    Call& AddCall(const Mesh* mesh, const Mat4& transform, Vec3 centre, const Surface& surface);
    void GatherLikeMeshes();
    void MergeNeighbours();

    Vec3 eyePosition_;
    Quat eyeRotation_;
    bool orthographic_ = false;
    std::vector<Call> calls_;
    std::vector<Instance> instances_;
    std::vector<Placement> bones_;
    std::vector<Vertex> shapeVertices_;
};

}  // namespace engine
