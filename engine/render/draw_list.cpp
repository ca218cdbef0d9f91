/*
 * Collects what a pass shows and turns it into as few draw calls as the order allows. Each add
 * makes a call with one instance, and bones and loose vertices go into shared arrays that calls
 * refer to by range. Reset has to come first, because depths and ribbons are worked out from the
 * viewer's pose as things are added. Arrange then sorts the calls, gathers like opaque meshes and
 * merges neighbours, rewriting the instances in the order of the calls.
 */
#include "engine/render/draw_list.h"

#include <functional>
#include <map>
#include <tuple>

#include "engine/base/checked.h"
#include "engine/render/mesh.h"
#include "engine/render/pixel_color.h"

namespace engine {
namespace {

using Call = DrawList::Call;

bool CanMerge(const Call& a, const Call& b) {
    // Surfaces can be compared whole because AddCall has whitened their colours, so copies that
    // differ only in colour still merge. Figures stay apart, since a call has one range of bones.
    return a.Mesh && a.Mesh == b.Mesh && a.Bones.Count == 0 && b.Bones.Count == 0 && a.Mirrored == b.Mirrored &&
           a.Surface == b.Surface;
}

/// Loose shapes that lie one after the other, on one surface and in one colour, are drawn with one call.
bool CanJoinShapes(const Call& a, const DrawList::Instance& aLooks, const Call& b, const DrawList::Instance& bLooks) {
    return !a.Mesh && !b.Mesh && a.Shapes.First + a.Shapes.Count == b.Shapes.First && a.Surface == b.Surface &&
           aLooks.Color == bLooks.Color && aLooks.Tint == bLooks.Tint;
}

bool DrawsBefore(const Call& a, const Call& b) {
    const auto key = [](const Call& call) {
        // False sorts before true, so opaque calls lead. Negating the depth turns the order round
        // for blended ones: depths 5 and 9 become -5 and -9, and the farther is drawn first.
        return std::tuple(!call.IsOpaque(), call.IsOpaque() ? call.Depth : -call.Depth);
    };
    return key(a) < key(b);
}

Vertex ShapeCorner(Vec3 position, Vec2 uv, Color color) {
    return {.Position = position, .Uv = uv, .Color = ToPixel(color)};
}

}  // namespace

void DrawList::Reset(Vec3 eyePosition, Quat eyeRotation, bool orthographic) {
    eyePosition_ = eyePosition;
    eyeRotation_ = eyeRotation;
    orthographic_ = orthographic;
    calls_.clear();
    instances_.clear();
    bones_.clear();
    shapeVertices_.clear();
}

Vec3 DrawList::TowardsEye(Vec3 point) const {
    // An orthographic viewer looks along parallel lines, so the direction is the same for every
    // point.
    return orthographic_ ? eyeRotation_ * Vec3::Back() : (eyePosition_ - point).Normalized();
}

Call& DrawList::AddCall(const Mesh* mesh, const Mat4& transform, Vec3 centre, const Surface& surface) {
    // This is the plain distance in perspective, and the distance along the view direction when
    // orthographic.
    const float depth = Dot(eyePosition_ - centre, TowardsEye(centre));
    Call& call = calls_.emplace_back();
    // Depth must be a real number, as a NaN would break the ordering that the sort depends on.
    call = {.Mesh = mesh,
            .Surface = surface,
            .Depth = std::isfinite(depth) ? depth : 0,
            .Instances = {Count(instances_), 1}};
    call.Surface.Color = call.Surface.Tint = Color::White();
    instances_.push_back({Placement::Of(transform), surface.Color, surface.Tint});
    return call;
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& transform, const Surface& surface) {
    const Bounds covers = mesh.LocalBounds().Transformed(transform);
    Call& call = AddCall(&mesh, transform, covers.Center, surface);
    call.Covers = covers;
    // The triple product of the axes is negative when a transform mirrors. A scale of (-1, 1, 1)
    // gives -1, and the triangles then wind the other way.
    call.Mirrored = Dot(Cross(transform[0].XYZ(), transform[1].XYZ()), transform[2].XYZ()) < 0;
}

std::span<Placement> DrawList::AddFigure(const Mesh& mesh, int boneCount, Vec3 centre, const Surface& surface) {
    // The range starts at the old end of the array, so it is taken before the resize.
    AddCall(&mesh, {}, centre, surface).Bones = {Count(bones_), boneCount};
    bones_.resize(bones_.size() + boneCount);
    // The span points into bones_, and the next figure may move that array as it grows.
    return std::span(bones_).last(boneCount);
}

void DrawList::BeginShapes(Surface surface, Vec3 centre) {
    surface.Lit = false;
    surface.TwoSided = true;
    AddCall(nullptr, {}, centre, surface).Shapes.First = Count(shapeVertices_);
}

void DrawList::AddQuad(const std::array<Vertex, 4>& corners) {
    if (calls_.empty() || calls_.back().Mesh) throw Error("a shape was added outside a group");
    // Two triangles share the diagonal from corner 0 to corner 2. Shapes have no indices, so those
    // two corners are stored twice.
    for (const int corner : {0, 1, 2, 0, 2, 3}) shapeVertices_.push_back(corners[corner]);
    calls_.back().Shapes.Count += 6;
}

void DrawList::AddRectangle(Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color color, Rect uv) {
    AddQuad({ShapeCorner(centre - halfRight - halfUp, uv.Min(), color),
             ShapeCorner(centre - halfRight + halfUp, {uv.x, uv.Top()}, color),
             ShapeCorner(centre + halfRight + halfUp, uv.Max(), color),
             ShapeCorner(centre + halfRight - halfUp, {uv.Right(), uv.y}, color)});
}

void DrawList::AddRibbon(std::span<const RibbonPoint> points) {
    const auto edge = [&](std::size_t i, float v) {
        const RibbonPoint& point = At(points, i);
        // The direction at a point runs from its previous neighbour to its next, and an end point
        // stands in for the neighbour it lacks. Quads that meet at a point therefore get the same
        // edge there and leave no gap.
        const Vec3 along =
            At(points, std::min(i + 1, points.size() - 1)).Position - At(points, i == 0 ? 0 : i - 1).Position;
        const Vec3 across = Cross(along, TowardsEye(point.Position)).Normalized() * point.Width;
        return ShapeCorner(point.Position + across * (v - 0.5f), {point.U, v}, point.Color);
    };
    // Fewer than two points add nothing.
    for (std::size_t i = 1; i < points.size(); ++i) AddQuad({edge(i - 1, 0), edge(i - 1, 1), edge(i, 1), edge(i, 0)});
}

void DrawList::Arrange() {
    std::erase_if(calls_, [](const Call& call) { return !call.Mesh && call.Shapes.Count == 0; });
    std::stable_sort(calls_.begin(), calls_.end(), DrawsBefore);
    GatherLikeMeshes();
    MergeNeighbours();
}

/// Moves every opaque copy of a mesh up to its nearest one.
void DrawList::GatherLikeMeshes() {
    // The sort has put opaque calls first, so the first one that is not opaque ends their part of
    // the list.
    const auto blended = std::find_if_not(calls_.begin(), calls_.end(), std::mem_fn(&Call::IsOpaque));
    std::multimap<const Mesh*, const Call*> nearest;
    for (auto call = calls_.begin(); call != blended; ++call) {
        const auto [first, last] = nearest.equal_range(call->Mesh);
        // One mesh may be drawn with several surfaces, so each entry under it has to be compared.
        const auto like = std::find_if(first, last, [&](const auto& entry) { return CanMerge(*entry.second, *call); });
        if (like == last) {
            // Depth now becomes the rank of a group. Calls A B A C, nearest first, get 0 1 0 2,
            // and sorting by that gives A A B C. Loose shapes never match, so each gets a rank of
            // its own.
            call->Depth = static_cast<float>(nearest.size());
            nearest.emplace(call->Mesh, &*call);
        } else {
            call->Depth = like->second->Depth;
        }
    }
    std::stable_sort(calls_.begin(), blended, DrawsBefore);
}

void DrawList::MergeNeighbours() {
    std::vector<Instance> ordered;
    ordered.reserve(instances_.size());
    std::size_t kept = 0;
    // Calls are packed in place. The write position never passes the call being read, so nothing
    // is overwritten before its turn.
    for (const Call& call : calls_) {
        const Instance& looks = At(instances_, call.Instances.First);
        // Joined shapes look the same as the last instance kept, so they share it and add none of
        // their own.
        if (kept > 0 && CanJoinShapes(At(calls_, kept - 1), ordered.back(), call, looks)) {
            At(calls_, kept - 1).Shapes.Count += call.Shapes.Count;
            continue;
        }
        ordered.push_back(looks);
        if (kept > 0 && CanMerge(At(calls_, kept - 1), call)) {
            Call& merged = At(calls_, kept - 1);
            ++merged.Instances.Count;
            merged.Covers->Include(*call.Covers);
        } else {
            Call& merged = At(calls_, kept++);
            merged = call;
            // The instance was just appended, so it is the last one. Copies merged later follow it
            // directly, which keeps the range unbroken.
            merged.Instances.First = Count(ordered) - 1;
        }
    }
    calls_.resize(kept);
    instances_ = std::move(ordered);
}

}  // namespace engine
