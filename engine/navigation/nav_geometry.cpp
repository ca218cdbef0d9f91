/*
 * Collects the triangles and upright volumes of a bake, refusing corners that are out of range. A
 * box becomes twelve triangles and, when upright and tall enough, a blocked volume as well. The
 * corner order of BoxCorners is what kBoxFaces and AddVolume index by, so the three must change
 * together.
 */
#include "engine/navigation/nav_geometry.h"

#include "engine/base/error.h"

namespace engine {
namespace {

/// How far under a box's lid its blocked inside ends, so that the lid itself stays walkable.
constexpr float kLidThickness = 0.5f;
// Allows a lean of about 2.5 degrees.
constexpr float kUprightCosine = 0.999f;
constexpr float kMaxCoordinate = 100'000;

constexpr int kBoxFaces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};

void RequireInRange(Vec3 point) {
    for (const float coordinate : {point.x, point.y, point.z}) {
        // Negated so that NaN, which fails every comparison, is refused too.
        if (!(std::abs(coordinate) < kMaxCoordinate)) throw Error("Navigation geometry lies out of range");
    }
}

/// The bottom ring, then the top ring.
std::array<Vec3, 8> BoxCorners(Vec3 center, Vec3 size, Quat rotation) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const int side = i % 4;
        const Vec3 offset{side == 1 || side == 2 ? size.x : -size.x, i >= 4 ? size.y : -size.y,
                          side >= 2 ? size.z : -size.z};
        corners[i] = center + rotation * (offset * 0.5f);
        RequireInRange(corners[i]);
    }
    return corners;
}

}  // namespace

void NavGeometry::AddTriangle(Vec3 a, Vec3 b, Vec3 c, NavArea area) {
    for (const Vec3& corner : {a, b, c}) RequireInRange(corner);
    triangles_.push_back({{a, b, c}, area});
}

void NavGeometry::AddBox(Vec3 center, Vec3 size, Quat rotation, NavArea area) {
    const auto corners = BoxCorners(center, size, rotation);
    for (const auto& [a, b, c, d] : kBoxFaces) {
        AddTriangle(corners[a], corners[b], corners[c], area);
        AddTriangle(corners[a], corners[c], corners[d], area);
    }

    const bool upright = (rotation * Vec3{0, 1, 0}).y > kUprightCosine;
    // A box 2 m tall is blocked up to 1.5 m; one of 1 m or less gets no volume.
    if (upright && size.y > 2 * kLidThickness) {
        AddVolume(center, size, rotation, NavArea::Blocked);
        volumes_.back().Top -= kLidThickness;
    }
}

void NavGeometry::AddVolume(Vec3 center, Vec3 size, Quat rotation, NavArea area) {
    const auto corners = BoxCorners(center, size, rotation);
    // One top corner gives the height for the whole prism, which suits upright boxes.
    volumes_.push_back({{corners[0], corners[1], corners[2], corners[3]}, corners[4].y, area});
}

}  // namespace engine
