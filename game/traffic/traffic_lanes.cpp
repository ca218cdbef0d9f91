// The traffic manager's lane geometry, route choice and searches.
#include "engine/render/debug_draw.h"
#include "game/traffic/traffic_manager.h"
#include "game/world/sectors/sector_manager.h"

namespace game {
namespace {

constexpr float kLinePointUpShift = 0.5f;  ///< metres that a road's lanes lie above its points

// What sets car lanes apart from sidewalks; everything else about their geometry is shared through
// LaneOf.
struct LaneShape {
    float width;
    float junctionGap;  ///< for each lane of the junction
    float lift;
};

/// Sideways at a point of a road.
struct Normal {
    Vec3 left;
    // Stays 1 except in a bend, and stretches only the lane widths, not the spacer in the middle
    // of the road.
    float turnRadius = 1;  ///< how much a bend spreads the lanes
};

// The gap grows with the point's lane count: at a junction with 2 lanes and a shiftValue of 3, the
// lane ends 6 m away. Elsewhere the shift is zero, so that the lanes of neighbouring segments can
// meet at the point they share.
Vec3 CrossRoadShift(const RoadMapPoint& atPoint, Vec3 lineDirection, float shiftValue) {
    return atPoint.IsJunction() ? lineDirection * (shiftValue * static_cast<float>(atPoint.LineCount)) : Vec3::Zero();
}

/// For somebody who arrives at `point` from `opposite`. In a bend it stands on the bisector.
Normal LineNormal(const RoadMap& map, const RoadMapPoint& point, const RoadMapPoint& opposite) {
    const Vec3 arriving = (point.Point - opposite.Point).Normalized();
    // With one link, or with more than two, there is no single bend to follow, so the plain
    // perpendicular is used.
    if (point.links.size() != 2) return {Cross(arriving, Vec3::Up())};

    const RoadMapPoint& first = map.Follow(engine::At(point.links, 0));
    // Takes whichever of the two links does not lead back. Points are compared by address, so
    // `opposite` must belong to this same map.
    const RoadMapPoint& next = &first == &opposite ? map.Follow(engine::At(point.links, 1)) : first;
    const Vec3 leaving = (next.Point - point.Point).Normalized();
    // The distance between the two unit vectors is 0 on a straight road and about 1.41 in a
    // right-angled bend. The lower bound of 1 keeps lanes at full width in turns of up to 60
    // degrees.
    return {Cross((arriving + leaving).Normalized(), Vec3::Up()), std::max(Distance(arriving, leaving), 1.0f)};
}

// An empty result means that no link leads there, which is not the same as a link with a spacer of
// 0.
std::optional<float> SpacerWidthTowards(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to) {
    for (const RoadMapLink& link : from.links) {
        if (&map.Follow(link) == &to) return link.SpacerLineWidth;
    }
    return std::nullopt;
}

// Swapping the points gives the same width, so both directions of a road agree on its middle.
// Links of 2 and 4 give 3; a link in one direction only counts in full, and no link at all gives
// 0.
float CalculateSpacerLineWidth(const RoadMap& map, const RoadMapPoint& first, const RoadMapPoint& second) {
    const std::optional<float> there = SpacerWidthTowards(map, first, second);
    const std::optional<float> back = SpacerWidthTowards(map, second, first);
    return there && back ? (*there + *back) / 2 : there.value_or(back.value_or(0));
}

Lane LaneOf(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line, LaneShape shape) {
    const Vec3 direction = (to.Point - from.Point).Normalized();
    const float spacer = CalculateSpacerLineWidth(map, from, to);
    const auto sideways = [&](Normal normal) {
        return normal.left * (spacer + shape.width * (static_cast<float>(line) - 0.5f) * normal.turnRadius);
    };
    const Vec3 lift = Vec3::Up() * shape.lift;
    // LineNormal looks outwards along the segment at either end, so its two lefts point to
    // opposite sides of the road. The plus here and the minus below bring both ends of the lane to
    // the same side.
    return {
        from.Point + CrossRoadShift(from, direction, shape.junctionGap) + sideways(LineNormal(map, from, to)) + lift,
        to.Point - CrossRoadShift(to, direction, shape.junctionGap) - sideways(LineNormal(map, to, from)) + lift};
}

}  // namespace

Lane TrafficManager::CalcTargetPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to,
                                     int line) const {
    return LaneOf(map, from, to, line, {RoadLineSize, RoadLineSize + OffsetFromCrossRoadPoint, kLinePointUpShift});
}

Lane TrafficManager::CalcTargetSidewalkPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to,
                                             int line) const {
    return LaneOf(map, from, to, line, {SideWalkLineSize, SideWalkLineSize, 0});
}

// The point needs at least one link to pick from.
const RoadMapPoint& TrafficManager::BestDestinationPoint(const RoadMap& map, const RoadMapPoint& point) {
    return map.Follow(Random().Pick(point.links));
}

void TrafficManager::GetNextRoute(const RoadMap& map, const RoadMapPoint*& from, const RoadMapPoint*& to, int& line) {
    const std::vector<RoadMapLink>& links = to->links;
    const int choice = Random().Range(0, engine::Count(links));
    const RoadMapPoint* next = &map.Follow(engine::At(links, choice));
    // If the pick leads back, the next link is taken, wrapping round: of 3 links, choice 2 becomes
    // 0. With a single link the index comes out as 0 again, and that is the turn at a dead end.
    if (next == from) next = &map.Follow(engine::At(links, (choice + 1) % engine::Count(links)));
    from = std::exchange(to, next);

    const bool keepsLane = from->LineCount >= to->LineCount && from->links.size() == 2;
    line = keepsLane ? std::min(line, to->LineCount) : 1 + Random().Range(0, to->LineCount);
}

const RoadMapPoint* TrafficManager::FindClosestPedestrianPoint(Vec3 pos) const {
    const auto bucket = sectorToSidewalkPoints.find(SectorManager::Instance()->GetSector(pos));
    if (bucket == sectorToSidewalkPoints.end()) return nullptr;
    // The minimum needs a bucket that is not empty, which holds because AddPoints creates one only
    // together with its first point.
    return std::ranges::min(bucket->second, {},
                            [&](const RoadMapPoint* point) { return DistanceSquared(point->Point, pos); });
}

const RoadMapPoint* TrafficManager::FindClosestRoadPointFullSearch(Vec3 pos) const {
    return m_RoadMapCars ? m_RoadMapCars->ClosestPoint(pos) : nullptr;
}

const RoadMapPoint* TrafficManager::FindClosestPedestrianPointFullSearch(Vec3 pos) const {
    return m_RoadMapPedestrian ? m_RoadMapPedestrian->ClosestPoint(pos) : nullptr;
}

void TrafficManager::DrawLanes(const RoadMap& map) const {
    constexpr Color kBlue{0, 0, 1, 1};
    for (const RoadMapPoint& point : map) {
        engine::DebugDraw::Sphere(point.Point, 1, kBlue, Time::kStep);
        for (const RoadMapLink& link : point.links) {
            // Each link is drawn in its own direction, so a road linked both ways shows the lanes
            // of both sides.
            for (int line = 1; line <= point.LineCount; ++line) {
                const Lane lane = CalcTargetPoint(map, point, map.Follow(link), line);
                engine::DebugDraw::Line(lane.Start, lane.End, kBlue, Time::kStep);
            }
        }
    }
}

}  // namespace game
