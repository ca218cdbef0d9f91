/*
 * Turns a route into a ribbon mesh lying at one height. SetPositions stores the points, has two
 * edge vertices made for each and two triangles for each segment, and hands both to the mesh. The
 * arrays grow but do not shrink between routes, so the part beyond the current route is
 * overwritten each time. Vertices and triangles are matched by index: point i owns vertices 2i and
 * 2i + 1.
 */
#include "game/traffic/gps/advanced_gps_renderer.h"

#include "engine/reflect/description.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace game {
namespace {

/// Slack added whenever the arrays grow, so that routes of about the same length share them.
constexpr size_t kSpareVertices = 20;
constexpr size_t kSpareIndices = 48;
/// Raised over the end of a segment, so that the cross product lies flat.
constexpr Vec3 kRaise{0, 2, 0};

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

ENGINE_TYPE(AdvancedGPSRenderer);

void AdvancedGPSRenderer::Describe(Description<AdvancedGPSRenderer>& type) {
    type.Field("Width", &AdvancedGPSRenderer::Width)
        .Field("Y", &AdvancedGPSRenderer::Y)
        .Field("Color", &AdvancedGPSRenderer::Color)
        .Field("Material", &AdvancedGPSRenderer::Material);
}

void AdvancedGPSRenderer::OnStart() {
    meshRenderer = Host().Find<engine::MeshRenderer>();
    if (meshRenderer) {
        meshRenderer->Material = Material;
        meshRenderer->Overrides.SetColor(engine::kMainColor, Color);
    }
    CreateMesh();
    // Vertices are written in the route's own coordinates, so the object must stand at the origin
    // for the ribbon to lie on the route.
    Host().SetPosition({});
    verticesArray.assign(2 * DefaultPathLenght, nullVector);
    trianglesArray.assign(6 * (DefaultPathLenght - 1), 0);
}

void AdvancedGPSRenderer::OnDestroy() {
    // The mesh was created by this component, so it is destroyed along with it.
    if (mesh) mesh->DestroyNow();
}

void AdvancedGPSRenderer::CreateMesh() {
    mesh = Asset::Create<engine::Mesh>();
    if (meshRenderer) meshRenderer->Mesh = mesh;
}

void AdvancedGPSRenderer::SetPositions(std::span<const Vec3> newPositions) {
    // The renderer and the mesh are fetched on demand, so a route may be set before OnStart has
    // run.
    if (!meshRenderer) meshRenderer = Host().Find<engine::MeshRenderer>();
    if (!meshRenderer) return;
    if (newPositions.empty()) {
        meshRenderer->SetEnabled(false);
        return;
    }
    if (!mesh) CreateMesh();
    // A single point has no direction to set a side by. The ribbon drawn before stays as it was,
    // whereas an empty route hides it.
    if (newPositions.size() < 2) {
        Log::Error("Less than two positions");
        return;
    }
    meshRenderer->SetEnabled(true);
    positions.assign(newPositions.begin(), newPositions.end());

    // The mesh takes vertices and triangles at once, so no triangle ever refers to a missing vertex.
    engine::MeshData data;
    for (const Vec3 vertex : GetVertices()) data.Vertices.push_back({vertex});
    for (const int index : GetTriangles()) data.Indices.push_back(static_cast<std::uint32_t>(index));
    mesh->SetData(std::move(data));
    oldVertexCount = engine::Count(positions);
}

const std::vector<Vec3>& AdvancedGPSRenderer::GetVertices() {
    const size_t n = positions.size();
    // The starting 120 vertices serve 60 points; a route of 61 needs 122, and the array grows to
    // 142.
    if (2 * n > verticesArray.size()) verticesArray.resize(2 * n + kSpareVertices);
    for (size_t i = 0; i < n; ++i) {
        const Vec3 p = positions[i];
        const Vec3 offset = OffsetAt(i) * (Width / 2);
        verticesArray[2 * i] = {p.x + offset.x, Y, p.z + offset.z};
        verticesArray[2 * i + 1] = {p.x - offset.x, Y, p.z - offset.z};
    }
    // A shorter route would otherwise leave vertices of the longer one before it in the mesh.
    std::fill(verticesArray.begin() + static_cast<std::ptrdiff_t>(2 * n), verticesArray.end(), nullVector);
    return verticesArray;
}

Vec3 AdvancedGPSRenderer::OffsetAt(size_t i) const {
    const size_t n = positions.size();
    if (i == 0) return GetDirOfOffset(positions[0], positions[1]);
    // Measured from the last point backwards, left and right change places, so the sign is turned
    // to keep to the left of travel. OffsetAt needs at least two points.
    if (i == n - 1) return -GetDirOfOffset(positions[n - 1], positions[n - 2]);
    const Vec3 bisector = GetDirOfOffset(positions[i - 1], positions[i], positions[i + 1]);
    // A duplicated first point gives no incoming side, and the bisector already lies to the left.
    if (i == 1 && positions[0] == positions[1]) return bisector;
    // The raw bisector points to the outside of the corner, which is the left in a right turn and
    // the right in a left turn. Turning it round in the second case keeps the even vertices on the
    // left, so that the ribbon does not twist.
    return IsRightTurn(bisector, positions[i - 1], positions[i]) ? bisector : -bisector;
}

const std::vector<int>& AdvancedGPSRenderer::GetTriangles() {
    const int n = engine::Count(positions);
    if (6 * (n - 1) > engine::Count(trianglesArray)) trianglesArray.resize(6 * static_cast<size_t>(n) + kSpareIndices);
    for (int k = 0; k + 1 < n; ++k) {
        // For the first segment these are 3, 1, 0 and 3, 0, 2, where 0 and 1 are the left and
        // right of its start, 2 and 3 those of its end. Both triangles wind the same way.
        const int corners[] = {2 * k + 3, 2 * k + 1, 2 * k, 2 * k + 3, 2 * k, 2 * k + 2};
        std::ranges::copy(corners, trianglesArray.begin() + 6 * k);
    }
    // Three equal indices make a triangle with no area, which wipes out segments of a longer
    // route. The max keeps the start in range when no route has been set.
    std::fill(trianglesArray.begin() + 6 * std::max(n - 1, 0), trianglesArray.end(), 0);
    return trianglesArray;
}

Vec3 AdvancedGPSRenderer::GetDirOfOffset(Vec3 first, Vec3 second) {
    // Any slope of the segment drops out of the product. Going from (0, 0, 0) to (0, 0, 10) gives
    // (-1, 0, 0).
    return Cross(second - first, second + kRaise - first).Normalized();
}

Vec3 AdvancedGPSRenderer::GetDirOfOffset(Vec3 first, Vec3 second, Vec3 third) {
    if (first == second) return GetDirOfOffset(second, third);
    if (second == third) return GetDirOfOffset(first, second);
    const Vec3 u = Flat(second - first).Normalized();
    const Vec3 v = Flat(second - third).Normalized();
    // On a straight stretch the two directions cancel out and leave no bisector, so the side of
    // the incoming segment is used.
    if (u + v == Vec3{}) return GetDirOfOffset(first, second);
    return (u + v).Normalized();
}

bool AdvancedGPSRenderer::IsRightTurn(Vec3 dirOfBisec, Vec3 first, Vec3 second) {
    return Dot(dirOfBisec, GetDirOfOffset(first, second)) > 0;
}

}  // namespace game
