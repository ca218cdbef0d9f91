/*
 * Builds the solids by reducing them to flat faces. Boxes and wedges are lofted between level
 * rings, round shapes are turned from a profile, and side views are extruded as turned front
 * views. The faces end in Face, which applies the current frame and brush, drops repeated corners
 * and skips what has no area, so the code here may emit quads that collapse to triangles or to
 * nothing. Corners must run clockwise as seen from outside. Shapes that push a frame of their own
 * pop it again before they return.
 */
#include <numbers>

#include "sample/kit/mesh_builder.h"

namespace sample {

using namespace engine;

namespace {

/// A level rectangle, clockwise from above, with its corners cut off when `cut` is above 0.
std::vector<Vec3> LevelRing(Vec3 centre, Vec2 half, float cut = 0) {
    const auto [x, z] = half;
    // There are eight points even without a cut, when they coincide in pairs. That lets cut and
    // uncut rings be lofted together point by point.
    std::vector<Vec3> ring{{-x + cut, 0, -z}, {-x, 0, -z + cut}, {-x, 0, z - cut}, {-x + cut, 0, z},
                           {x - cut, 0, z},   {x, 0, z - cut},   {x, 0, -z + cut}, {x - cut, 0, -z}};
    for (Vec3& point : ring) point += centre;
    return ring;
}

Vec3 Mean(const std::vector<Vec3>& points) {
    Vec3 sum;
    for (const Vec3 point : points) sum += point;
    // Needs at least one point, as the sum is divided by their number.
    return sum / static_cast<float>(points.size());
}

/// Points to the side from which the ring runs clockwise.
Vec3 AreaVector(const std::vector<Vec3>& ring) {
    Vec3 area;
    for (std::size_t i = 2; i < ring.size(); ++i) area += Cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return area;
}

bool IsEar(const std::vector<Vec2>& outline, Vec2 a, Vec2 b, Vec2 c) {
    // In a clockwise outline a positive cross product marks an inward corner, whose triangle would
    // lie outside. A straight corner gives 0 and may still be cut off.
    if (Cross(b - a, c - b) > 0) return false;
    return std::none_of(outline.begin(), outline.end(), [&](Vec2 p) {
        // Another outline point within the triangle or on its edge rules the ear out. The ear's
        // own corners are told by value, so a repeated point does not block it.
        return p != a && p != b && p != c && Cross(b - a, p - a) <= 0 && Cross(c - b, p - b) <= 0 &&
               Cross(a - c, p - c) <= 0;
    });
}

/// Cuts a clockwise outline into triangles by clipping ears.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    // The index moves on only past corners that are no ears, so the loop ends with fewer than
    // three points left or after a full round without an ear. A plain outline of n points gives n
    // - 2 triangles.
    for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const std::size_t n = outline.size();
        const Vec2 a = outline[(i + n - 1) % n], b = outline[i], c = outline[(i + 1) % n];
        if (!IsEar(outline, a, b, c)) {
            ++i;
            continue;
        }
        triangles.push_back({a, b, c});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        // Cutting a corner changes its neighbours, so ones that failed before may now be ears.
        i = 0;
    }
    return triangles;
}

}  // namespace

MeshBuilder& MeshBuilder::Loft(const std::vector<std::vector<Vec3>>& given) {
    std::vector<std::vector<Vec3>> rings = given;
    Vec3 facing;
    for (const auto& ring : rings) facing += AreaVector(ring);
    // The rings must run clockwise as seen from the last one towards the first; if they do not,
    // swapping the order of the rings is enough. The area vectors are summed because one ring may
    // be flat, such as a wedge's top edge. Needs at least one ring, and points in the first and
    // last.
    if (Dot(facing, Mean(rings.back()) - Mean(rings.front())) < 0) std::reverse(rings.begin(), rings.end());

    for (std::size_t level = 1; level < rings.size(); ++level) {
        const auto &low = rings[level - 1], &high = rings[level];
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            // The last corner joins the first through the modulo. at() throws if the upper ring
            // has fewer points than the lower.
            Face({low[i], low[next], high.at(next), high.at(i)});
        }
    }
    // The first cap looks away from the other rings, so it runs the other way. This has to wait
    // until the sides are done, as they use the original order.
    std::reverse(rings.front().begin(), rings.front().end());
    return Face(rings.front()).Face(rings.back());
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size) {
    return TaperedBox(centre, size, Vec2::One());
}

MeshBuilder& MeshBuilder::TaperedBox(Vec3 centre, Vec3 size, Vec2 topScale, Vec2 topShift) {
    const Vec3 rise{0, size.y / 2, 0};
    const Vec2 half = size.XZ() / 2;
    // The top is scaled about its own middle before the shift, so the shift is in the units of the
    // size and not shrunk by the scale.
    return Loft(
        {LevelRing(centre - rise, half), LevelRing(centre + rise + Vec3::FromXZ(topShift), Scale(half, topScale))});
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 centre, Vec3 size, float bevel) {
    // More than half the shortest side would turn the rings inside out. A size of {2, 1, 4} with a
    // bevel of 0.8 is held at 0.5, where the two shoulder rings meet and the faces between them
    // vanish.
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    const Vec2 half = size.XZ() / 2, inner = half - Vec2::One() * bevel;
    const Vec3 end{0, size.y / 2, 0}, shoulder{0, size.y / 2 - bevel, 0};
    // The small end rings have paired corners and the shoulder rings have cut ones, so the same
    // loft gives sloping edges and a triangle at each of the box's eight corners.
    return Loft({LevelRing(centre - end, inner), LevelRing(centre - shoulder, half, bevel),
                 LevelRing(centre + shoulder, half, bevel), LevelRing(centre + end, inner)});
}

MeshBuilder& MeshBuilder::Wedge(Vec3 centre, Vec3 size) {
    // The top shrinks to a line across x and moves to the back edge. With a depth of 4 that line
    // lies at z = +2, above the bottom's far edge, so the back wall is upright and the top cap has
    // no area.
    return TaperedBox(centre, size, {1, 0}, {0, size.z / 2});
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, float thickness) {
    // The box is modelled along z about the midpoint, and the frame turns z towards the far end.
    return Push((from + to) / 2, Quat::LookRotation(to - from))
        .Box({}, {thickness, thickness, Distance(from, to)})
        .Pop();
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    return Cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const float length = Distance(from, to);
    Push(from, Quat::FromTo(Vec3::Up(), to - from));
    // The steps at radius 0 close the ends. Where a radius is 0 the cap collapses and drops out,
    // and the side quads become triangles.
    return Lathe({}, {{0, 0}, {fromRadius, 0}, {toRadius, length}, {0, length}}, sides).Pop();
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, int sides) {
    // Bands from pole to pole follow the number of sides: 8 sides give 5, 4 give 3, and there are
    // never fewer than 2.
    const int bands = std::max(2, (sides + 2) / 2);
    // The poles are written as exact points instead of being taken from the sine, so that their
    // corners coincide and are dropped as repeats.
    std::vector<Vec2> profile{{0, -1}};
    for (int band = 1; band < bands; ++band) {
        const float angle = kPi * band / bands;
        profile.push_back({std::sin(angle), -std::cos(angle)});
    }
    profile.push_back({0, 1});
    // The profile is a unit sphere and the frame stretches it. The normals stay right, since
    // AddFace takes them from the stretched corners.
    return Push(centre, {}, radii).Lathe({}, profile, sides).Pop();
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides) {
    const auto ring = [&](Vec2 point) {
        std::vector<Vec3> corners;
        for (int side = 0; side < sides; ++side) {
            // Half a step round, so that four sides make a square aligned with the axes.
            const float angle = 2 * kPi * (side + 0.5f) / sides;
            // Corners run clockwise from above. The radius reaches to the corners and not to the
            // flats: four sides at radius 1 put them at x and z of plus or minus 0.71.
            corners.push_back(base + Vec3{std::sin(angle) * point.x, point.y, std::cos(angle) * point.x});
        }
        return corners;
    };
    for (std::size_t level = 1; level < profile.size(); ++level) {
        const Vec2 from = profile[level - 1], to = profile[level];
        const std::vector<Vec3> low = ring(from), high = ring(to);
        // A level step that ends on the axis is a top, closed with one polygon that faces up.
        if (from.y == to.y && to.x == 0) {
            Face(low);
        } else if (from.y == to.y && from.x == 0) {
            // A level step that leaves the axis is a bottom, so its ring is reversed to face down.
            Face(std::vector(high.rbegin(), high.rend()));
        } else {
            // A rising step faces outwards. A level step between two radii above 0 makes a flat
            // ring, facing up when it runs inwards.
            for (int i = 0; i < sides; ++i) Face({low[i], low[(i + 1) % sides], high[(i + 1) % sides], high[i]});
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Lump(Vec3 centre, Vec3 radii, int seed) {
    constexpr float kLong = std::numbers::phi_v<float>;
    constexpr int kFaces[20][3] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                                   {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                                   {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    // The twelve corners of an icosahedron: with the golden ratio all its edges have the same
    // length, here 2.
    Vec3 corners[] = {{-1, kLong, 0}, {1, kLong, 0}, {-1, -kLong, 0}, {1, -kLong, 0},
                      {0, -1, kLong}, {0, 1, kLong}, {0, -1, -kLong}, {0, 1, -kLong},
                      {kLong, 0, -1}, {kLong, 0, 1}, {-kLong, 0, -1}, {-kLong, 0, 1}};
    const Quat turn = Quat::Euler(seed * 37.0f, seed * 71.0f, 32);
    for (Vec3& corner : corners) {
        const float dent = 0.85f + 0.4f * Noise(corner.x * 3.1f + corner.y + seed * 7.3f, corner.z * 2.7f - corner.y);
        // Corners are moved before the faces are built, so neighbouring triangles share the dent
        // and no gap opens. The turn comes before the scale, which keeps the radii along the
        // frame's axes.
        corner = centre + Scale(turn * corner.Normalized() * dent, radii);
    }
    for (const auto& [a, b, c] : kFaces) Face({corners[a], corners[b], corners[c]});
    return *this;
}

MeshBuilder& MeshBuilder::ExtrudeZ(const std::vector<Vec2>& given, float fromZ, float toZ) {
    std::vector<Vec2> outline = given;
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    // The sum is twice the signed area, positive for a counterclockwise outline. Ear clipping and
    // the walls below both need it clockwise.
    if (area > 0) std::reverse(outline.begin(), outline.end());

    // Ordering the two depths lets callers give them either way round, which ExtrudeX does after
    // its change of sign.
    const auto near = [&](Vec2 point) { return Vec3::FromXY(point, std::min(fromZ, toZ)); };
    const auto far = [&](Vec2 point) { return Vec3::FromXY(point, std::max(fromZ, toZ)); };
    // The near cap faces -z. The far one takes the same triangles backwards to face +z.
    for (const auto& [a, b, c] : Triangulate(outline)) Face({near(a), near(b), near(c)}).Face({far(c), far(b), far(a)});
    // Walls follow the whole outline, which Triangulate left intact by cutting up a copy.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        Face({near(a), far(a), far(b), near(b)});
    }
    return *this;
}

MeshBuilder& MeshBuilder::ExtrudeX(const std::vector<Vec2>& outline, float fromX, float toX) {
    // The quarter turn lays the outline's first coordinate along +z and the extrusion along -x,
    // hence the negated distances.
    return Push({}, Quat::Euler(0, -90, 0)).ExtrudeZ(outline, -fromX, -toX).Pop();
}

}  // namespace sample
