// The builder's settings and flat faces. The solids are in mesh_builder_solids.cpp.
#include "sample/kit/mesh_builder.h"

#include "engine/base/error.h"
#include "engine/render/pixel_color.h"

namespace sample {

using namespace engine;

namespace {

// Maps 0..1 to 0..255. The added half turns a cut-off into rounding: 0.25 gives 63.75 + 0.5 =
// 64.25, hence 64 and not 63.
std::uint8_t ToByte(float fraction) {
    return ToInt<std::uint8_t>(fraction * 255 + 0.5f);
}

}  // namespace

// Replaces colour and finish together, so a later Paint without a finish also ends an earlier
// gloss or glow. Bone and texel stay as they were.
MeshBuilder& MeshBuilder::Paint(Color color, Finish finish) {
    brush_.Color = ToPixel(color);
    brush_.Gloss = ToByte(finish.Gloss);
    brush_.Glow = ToByte(finish.Glow);
    brush_.Tintable = ToByte(finish.Tintable);
    return *this;
}

// The index is kept in one byte, so bones must lie in 0..255.
MeshBuilder& MeshBuilder::Bone(int index) {
    brush_.Bone = ToInt<std::uint8_t>(index);
    return *this;
}

MeshBuilder& MeshBuilder::Texel(Vec2 uv) {
    brush_.Uv = uv;
    return *this;
}

MeshBuilder& MeshBuilder::Push(Vec3 position, Quat rotation, Vec3 scale) {
    // The new frame stands on the right, so a point goes through it first and then through the
    // frames around it.
    frames_.push_back(frames_.back() * Mat4::Compose(position, rotation, scale));
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    // The identity frame at the bottom has to stay, since the other methods read frames_.back()
    // without a check.
    if (frames_.size() == 1) throw Error("a mesh builder was popped more often than pushed");
    frames_.pop_back();
    return *this;
}

bool MeshBuilder::Mirrored() const {
    const Mat4& frame = frames_.back();
    // The triple product of the frame's axes is negative when it turns left into right. A scale of
    // {-1, 1, 1} gives -1; a second mirroring inside it gives +1 again.
    return Dot(Cross(frame[0].XYZ(), frame[1].XYZ()), frame[2].XYZ()) < 0;
}

Vertex MeshBuilder::At(Vec3 position) const {
    Vertex vertex = brush_;
    vertex.Position = position;
    return vertex;
}

// Positions go into the builder's space first, so that repeats, winding and normal are judged on
// the face as it will stand, whatever scale the frame has.
void MeshBuilder::AddFace(std::span<const Vertex> corners) {
    std::vector<Vertex> face;
    for (Vertex corner : corners) {
        corner.Position = frames_.back().TransformPoint(corner.Position);
        // Tips of cones and poles of spheres repeat a corner.
        if (face.empty() || (corner.Position != face.back().Position && corner.Position != face.front().Position)) {
            face.push_back(corner);
        }
    }
    // A mirrored frame turns clockwise corners the other way. Reversing them before the normal is
    // computed keeps normal and triangles on the same side.
    if (Mirrored()) std::reverse(face.begin(), face.end());

    Vec3 area;
    for (std::size_t i = 2; i < face.size(); ++i) {
        // The cross products of the fan add up to the face's direction, with twice its area as
        // length. Summing them all means that a few corners in a straight line do no harm.
        area += Cross(face[i - 1].Position - face[0].Position, face[i].Position - face[0].Position);
    }
    const float length = area.Length();
    // Fewer than three distinct corners, or corners on one line, enclose nothing and have no
    // normal. Solids rely on such faces vanishing here.
    if (length == 0) return;

    const auto first = static_cast<std::uint32_t>(data_.Vertices.size());
    for (Vertex& corner : face) {
        // Faces never share vertices, because each needs a normal of its own to look flat.
        corner.Normal = area / length;
        data_.Vertices.push_back(corner);
    }
    for (std::uint32_t i = 2; i < face.size(); ++i) {
        // A fan from the first corner, which is why faces must be convex. A quad whose first
        // vertex is 8 gives 8, 9, 10 and 8, 10, 11.
        data_.Indices.insert(data_.Indices.end(), {first, first + i - 1, first + i});
    }
}

MeshBuilder& MeshBuilder::Face(std::span<const Vec3> corners) {
    std::vector<Vertex> face;
    for (const Vec3 corner : corners) face.push_back(At(corner));
    AddFace(face);
    return *this;
}

MeshBuilder& MeshBuilder::Picture(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Rect uv) {
    std::array face{At(bottomLeft), At(topLeft), At(topRight), At(bottomRight)};
    face[0].Uv = uv.Min();
    face[1].Uv = {uv.x, uv.Top()};
    face[2].Uv = uv.Max();
    face[3].Uv = {uv.Right(), uv.y};
    AddFace(face);
    return *this;
}

MeshBuilder& MeshBuilder::Blend(const std::array<Vec3, 3>& corners, const std::array<Color, 3>& colors) {
    std::array<Vertex, 3> face;
    for (std::size_t i = 0; i < face.size(); ++i) {
        face[i] = At(corners[i]);
        face[i].Color = ToPixel(colors[i]);
    }
    AddFace(face);
    return *this;
}

MeshBuilder& MeshBuilder::Tile(Vec3 centre, Vec2 size) {
    // The size is halved because the corners are measured from the centre.
    const Vec3 x{size.x / 2, 0, 0}, z{0, 0, size.y / 2};
    return Face({centre - x - z, centre - x + z, centre + x + z, centre + x - z});
}

MeshBuilder& MeshBuilder::Disc(Vec3 centre, float radius, int sides, float innerRadius) {
    // The profile runs from the rim inwards, which makes Lathe face the surface up; the other way
    // round it would face down.
    return Lathe(centre, {{radius, 0}, {innerRadius, 0}}, sides);
}

MeshBuilder& MeshBuilder::Append(const MeshData& model) {
    const auto first = static_cast<std::uint32_t>(data_.Vertices.size());
    // Normals need the inverse transpose to stay upright on their surface under uneven scale: with
    // {2, 1, 1}, a normal along (1, 1, 0) turns to (0.5, 1, 0). A frame with a zero scale has no
    // inverse.
    const Mat4 normals = frames_.back().Inverse().Transposed();
    for (Vertex vertex : model.Vertices) {
        vertex.Position = frames_.back().TransformPoint(vertex.Position);
        vertex.Normal = (normals * Vec4::FromXYZ(vertex.Normal, 0)).XYZ().Normalized();
        vertex.Bone = brush_.Bone;
        data_.Vertices.push_back(vertex);
    }
    const std::size_t start = data_.Indices.size();
    for (const std::uint32_t index : model.Indices) data_.Indices.push_back(first + index);
    // Reversing the whole new run turns every triangle round: 0, 1, 2, 0, 2, 3 becomes 3, 2, 0, 2,
    // 1, 0. Earlier indices are left alone.
    if (Mirrored()) std::reverse(data_.Indices.begin() + static_cast<std::ptrdiff_t>(start), data_.Indices.end());
    return *this;
}

}  // namespace sample
