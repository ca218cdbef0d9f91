#pragma once

#include <vector>

#include "game/traffic/gps/gps_renderer.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace game {

/// Draws a route as a flat ribbon of a fixed width at a fixed height, in a mesh that it builds and reuses.
class AdvancedGPSRenderer : public Component, public IGPSRenderer {
public:
    /// Points that the arrays hold room for at first.
    static constexpr int DefaultPathLenght = 60;

    float Width = 10;  ///< metres
    float Y = -1;      ///< metres: the height of the whole ribbon
    engine::Color Color{1, 0, 0, 1};
    Ref<engine::Material> Material;

    void SetPositions(std::span<const Vec3> positions) override;

    /// Two for each point of the route, left of travel first; the rest are blanked.
    const std::vector<Vec3>& GetVertices();
    /// Two triangles for each segment; the rest are degenerate.
    const std::vector<int>& GetTriangles();

    /// The flat unit vector to the left of travel from first to second; zero when they meet.
    static Vec3 GetDirOfOffset(Vec3 first, Vec3 second);
    /// The flat bisector of the corner at second.
    static Vec3 GetDirOfOffset(Vec3 first, Vec3 second, Vec3 third);
    static bool IsRightTurn(Vec3 dirOfBisec, Vec3 first, Vec3 second);

    Ref<engine::Mesh> RibbonMesh() const { return mesh; }

    static void Describe(Description<AdvancedGPSRenderer>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    void CreateMesh();
    Vec3 OffsetAt(size_t i) const;

    Ref<engine::Mesh> mesh;
    Ref<engine::MeshRenderer> meshRenderer;
    int oldVertexCount = 0;  ///< points of the last route
    std::vector<Vec3> positions;
    std::vector<Vec3> verticesArray = std::vector<Vec3>(2 * DefaultPathLenght);
    std::vector<int> trianglesArray = std::vector<int>(6 * (DefaultPathLenght - 1));
    static constexpr Vec3 nullVector{};
};

}  // namespace game
