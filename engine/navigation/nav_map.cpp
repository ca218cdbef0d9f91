#include "engine/navigation/nav_map.h"

#include "engine/navigation/detail/nav_polygons.h"

namespace engine {
namespace {

constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 128;
constexpr Vec3 kFootingReach{2, 2.5f, 2};
/// A goal's nearest point is looked for close by first, since wide searches are slow.
constexpr float kGoalReaches[] = {2, 12, 64, 400};

}  // namespace

NavMap::NavMap(NavTiles tiles) : polygons_(std::make_unique<Polygons>(std::move(tiles))) {}

NavMap::~NavMap() = default;

std::optional<NavPoint> NavMap::Footing(Vec3 position) {
    const auto spot = polygons_->Nearest(position, kFootingReach);
    if (!spot) return std::nullopt;
    return NavPoint{spot->Position, polygons_->AreaOf(spot->Polygon)};
}

NavPath NavMap::FindPath(Vec3 start, Vec3 goal) {
    NavPath path;
    path.goal_ = goal;
    path.mapRevision_ = revision_;
    path.start_ = start;

    const auto from = polygons_->Nearest(start, kFootingReach);
    if (!from) return path;
    std::optional<Polygons::Spot> to;
    for (const float reach : kGoalReaches) {
        if ((to = polygons_->Nearest(goal, {reach, reach, reach}))) break;
    }
    if (!to) return path;

    std::array<dtPolyRef, kMaxPathPolygons> corridor;
    int count = 0;
    polygons_->Query.findPath(from->Polygon, to->Polygon, &from->Position.x, &to->Position.x, &polygons_->Filter,
                              corridor.data(), &count, kMaxPathPolygons);
    if (count == 0) return path;

    path.polygons_.assign(corridor.begin(), corridor.begin() + count);
    path.complete_ = path.polygons_.back() == to->Polygon;
    Vec3 end = to->Position;
    if (!path.complete_) polygons_->Query.closestPointOnPoly(path.polygons_.back(), &goal.x, &end.x, nullptr);
    Straighten(path, from->Position, end);
    return path;
}

void NavMap::Advance(NavPath& path, Vec3 position) {
    // Walkers ask for their way several times between moves, and from the same place the answer is the same.
    if (path.mapRevision_ == revision_ && path.start_ == position) return;
    path.start_ = position;

    // A walker is nearly always still on the first polygon of its way, or only just off it.
    const auto here = polygons_->Nearest(position, kFootingReach, path.polygons_.empty() ? 0 : path.polygons_.front());
    if (!here) return;  // off the mesh, the last known way back is the best there is

    const auto current = std::ranges::find(path.polygons_, here->Polygon);
    if (path.mapRevision_ != revision_ || current == path.polygons_.end()) {
        path = FindPath(position, path.goal_);
        return;
    }
    path.polygons_.erase(path.polygons_.begin(), current);
    Straighten(path, here->Position, path.corners_.back());
}

void NavMap::Straighten(NavPath& path, Vec3 start, Vec3 end) {
    // In plain sight the way is straight, whichever polygons the search happened to pick.
    if (const auto direct = polygons_->DirectCorridor(path.polygons_.front(), start, end);
        !direct.empty() && direct.back() == path.polygons_.back()) {
        path.polygons_.assign(direct.begin(), direct.end());
        path.corners_ = {start, end};
        path.cornerPolygons_.clear();
        return;
    }
    if (PullStartOnly(path, start, end)) return;

    std::array<Vec3, kMaxCorners> corners;
    std::array<dtPolyRef, kMaxCorners> entered;
    int count = 0;
    polygons_->Query.findStraightPath(&start.x, &end.x, path.polygons_.data(), std::ssize(path.polygons_),
                                      &corners[0].x, nullptr, entered.data(), &count, kMaxCorners);
    path.corners_.assign(corners.begin(), corners.begin() + count);
    path.cornerPolygons_.assign(entered.begin(), entered.begin() + count);
    if (count < 2) {
        path.corners_ = {start, end};
        path.cornerPolygons_.clear();
    }
    if (count == kMaxCorners) {
        path.corners_.back() = end;
        path.cornerPolygons_.clear();
    }
}

bool NavMap::PullStartOnly(NavPath& path, Vec3 start, Vec3 end) {
    // Pulling a corridor straight begins again at each corner that it finds, from nothing but that corner and the
    // polygon that the way enters there. So once the walker's own first corner is one that the last pulling found,
    // with the same polygon, everything beyond it is as it was, and only the way up to it needs to be found. A
    // walker that has moved on along its way mostly finds this, and the rest of a long way is not pulled again.
    const std::vector<dtPolyRef>& entered = path.cornerPolygons_;
    if (entered.size() < 3) return false;  // no corner between the ends to meet

    std::array<Vec3, 2> head;
    std::array<dtPolyRef, 2> headEntered;
    int count = 0;
    const dtStatus status =
        polygons_->Query.findStraightPath(&start.x, &end.x, path.polygons_.data(), std::ssize(path.polygons_),
                                          &head[0].x, nullptr, headEntered.data(), &count, std::ssize(head));
    // A way found whole, or one that did not begin, is pulled in full, whose rules for those hold.
    if (dtStatusFailed(status) || !dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || count < 2 || headEntered[1] == 0) {
        return false;
    }
    for (std::size_t corner = 1; corner + 1 < entered.size(); ++corner) {
        if (At(entered, corner) != headEntered[1] || At(path.corners_, corner) != head[1]) continue;
        path.corners_.erase(path.corners_.begin(), path.corners_.begin() + static_cast<std::ptrdiff_t>(corner) - 1);
        path.cornerPolygons_.erase(path.cornerPolygons_.begin(),
                                   path.cornerPolygons_.begin() + static_cast<std::ptrdiff_t>(corner) - 1);
        path.corners_.front() = head[0];
        path.cornerPolygons_.front() = headEntered[0];
        return true;
    }
    return false;
}

NavPathSample NavMap::SampleAlong(const NavPath& path, float distance) {
    if (path.IsEmpty()) return {};

    NavPathSample sample{path.corners_.front()};
    for (const Vec3& corner : std::span(path.corners_).subspan(1)) {
        const float leg = Distance(sample.Position, corner);
        const float left = distance - sample.Distance;
        if (leg > left) {
            sample.Position += (corner - sample.Position) * (left / leg);
            sample.Distance = distance;
            break;
        }
        sample.Position = corner;
        sample.Distance += leg;
    }
    if (const auto footing = Footing(sample.Position)) sample.Area = footing->Area;
    return sample;
}

std::optional<NavMap::CutId> NavMap::AddCut(const NavCut& cut) {
    return ChangeCuts({}, std::span(&cut, 1)).front();
}

void NavMap::RemoveCut(CutId id) {
    ChangeCuts(std::span(&id, 1), {});
}

std::vector<std::optional<NavMap::CutId>> NavMap::ChangeCuts(std::span<const CutId> removed,
                                                             std::span<const NavCut> added) {
    ++revision_;
    for (const CutId id : removed) polygons_->RemoveCut(id);
    std::vector<std::optional<CutId>> ids;
    for (const NavCut& cut : added) ids.push_back(polygons_->AddCut(cut));
    polygons_->RebuildCutTiles();
    return ids;
}

}  // namespace engine
