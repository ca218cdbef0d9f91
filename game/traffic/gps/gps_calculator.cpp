/*
 * Sorts the road points into a square grid of sectors seen from above, picks the road point that
 * stands for a place, and turns the route between two such points into positions to draw. Init
 * must come first, since the searches read the grid, the buckets and the points that it stores.
 * CalculatePath then picks a start and a goal, asks the line's search for a route, and has it laid
 * out goal first with a spare slot at each end. The simple way fills those slots with copies of
 * the route's ends, the advanced way with the nearest points of the roads.
 */
#include "game/traffic/gps/gps_calculator.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"
#include "game/traffic/gps/gps_line.h"
#include "game/traffic/gps/path_finder_algorithm.h"

namespace game {

// The points are viewed, not copied, and links are followed by index into that view, so the map
// must outlive the calculator and keep its order. The buckets must be keyed as SectorOf does it
// for the same grid: x + z * LineCount.
void GPSCalculator::Init(std::span<const RoadMapPoint> points, SectorToRoadMapPoints sectorToRoadMapPoints,
                         SectorGrid grid) {
    RoadMapPoints = points;
    RoadMapPointsMap = std::move(sectorToRoadMapPoints);
    maxRadiusForRoadsSearch = DefaultRadiusForRoadsSearch;
    SetGrid(grid);
}

void GPSCalculator::Init(std::span<const RoadMapPoint> points, SectorGrid grid) {
    // CellOf reads the grid, so it has to be set before the points are sorted.
    SetGrid(grid);
    SectorToRoadMapPoints buckets;
    for (const RoadMapPoint& point : points) {
        const Cell cell = CellOf(point.Point);
        // Points off the grid share key -1, which the sector searches never look up. Without the
        // check, cell (-1, 1) on a grid of 10 lines would give -1 + 10 = 9 and pass for cell (9,
        // 0).
        buckets[IsInGrid(cell) ? SectorOf(cell) : -1].push_back(&point);
    }
    Init(points, std::move(buckets), grid);
}

void GPSCalculator::SetGrid(SectorGrid grid) {
    // CellOf divides by the size, and clamping a cell to 0..LineCount - 1 needs at least one line.
    if (grid.Size <= 0 || grid.LineCount < 1) throw engine::Error("the GPS needs a sector grid of some size");
    gridStart = grid.Start;
    sectorSize = grid.Size;
    sectorLineCount = grid.LineCount;
}

GPSCalculator::Cell GPSCalculator::CellOf(Vec3 position) const {
    const Vec3 inSectors = (position - gridStart) / sectorSize;
    // Rounds down, not toward zero: with sectors of 100 m, a point 50 m before the start gives
    // -0.5 and so cell -1, off the grid. Height plays no part.
    return {engine::FloorToInt(inSectors.x), engine::FloorToInt(inSectors.z)};
}

bool GPSCalculator::IsInGrid(Cell cell) const {
    return cell.x >= 0 && cell.x < sectorLineCount && cell.z >= 0 && cell.z < sectorLineCount;
}

// Routes

void GPSCalculator::CalculatePath(Vec3 playerPos, GPSLine& gpsLine, bool advancedLogic) const {
    // The line's search exists only once GPSLine::Init has run.
    PathFinderAlgorithm& algorithm = *gpsLine.PathFinderForLine;
    gpsLine.PathArray = advancedLogic ? CalculateAdvancedPath(playerPos, gpsLine.TargetPos, algorithm)
                                      : CalculateSimplePath(playerPos, gpsLine.TargetPos, algorithm);
}

std::optional<std::vector<Vec3>> GPSCalculator::CalculateSimplePath(Vec3 playerPos, Vec3 targetPos,
                                                                    PathFinderAlgorithm& algorithm) const {
    const RoadMapPoint* start = GetNearestNodeBySectors(playerPos);
    const RoadMapPoint* goal = GetNearestNodeBySectors(targetPos);
    // A null end needs no check here, because GetPath answers it with no route.
    std::optional<std::vector<Vec3>> positions =
        ConvertPathToPositionsArray(algorithm.GetPath(start, goal), &algorithm);
    if (positions) {
        std::vector<Vec3>& slots = *positions;
        // A route from A through B to C comes out as C, C, B, A, A.
        slots.front() = slots[1];
        slots.back() = slots[slots.size() - 2];
    }
    return positions;
}

std::optional<std::vector<Vec3>> GPSCalculator::CalculateAdvancedPath(Vec3 playerPos, Vec3 targetPos,
                                                                      PathFinderAlgorithm& algorithm) const {
    const RoadMapPoint* start = GetNearestNodeGivenRoads(playerPos);
    const RoadMapPoint* goal = GetNearestNodeGivenRoads(targetPos);
    // Both points are dereferenced below, so a place without a road point ends here.
    if (!start || !goal) return std::nullopt;
    std::optional<std::vector<Vec3>> positions =
        ConvertPathToPositionsArray(algorithm.GetPath(start, goal), &algorithm);
    if (!positions) return std::nullopt;

    // The route runs from the goal at slot 1 to the start at the last slot but one. Where it already runs along the
    // road beside an end, that end's point gives way to the foot of the perpendicular.
    std::vector<Vec3>& slots = *positions;
    const size_t last = slots.size() - 1;
    const RoadMapPoint* second1 = nullptr;
    const Vec3 p1 = CalculateNearestPointOfRoad(playerPos, *start, second1);
    // With the start at x = 0, its neighbour at 100 and the player at 30, a route through that
    // neighbour begins at 30 instead of going back to 0. If the route leaves by another road, the
    // start point stays and only the end slot takes p1.
    if (second1 && second1->Point == slots[last - 2]) slots[last - 1] = p1;
    slots[last] = p1;

    const RoadMapPoint* second2 = nullptr;
    const Vec3 p2 = CalculateNearestPointOfRoad(targetPos, *goal, second2);
    if (second2 && second2->Point == slots[2]) slots[1] = p2;
    slots[0] = p2;

    // This must come last: in a route of two points, the player's step may have overwritten slot
    // 2, which the target's step compares. In a route of one point, slot 1 is also last - 1, and
    // the slots end as p2, p2, p1.
    if (second1 && second2 && PlayerAndTargetOnSameRoad(start, second1, goal, second2)) {
        slots[last - 1] = p1;
        slots[1] = p2;
    }
    return positions;
}

bool GPSCalculator::PlayerAndTargetOnSameRoad(const RoadMapPoint* start, const RoadMapPoint* second1,
                                              const RoadMapPoint* goal, const RoadMapPoint* second2) {
    return (goal == start && second2 == second1) || (goal == second1 && second2 == start);
}

std::optional<std::vector<Vec3>> GPSCalculator::ConvertPathToPositionsArray(
    const std::optional<std::vector<const RoadMapPoint*>>& path, const PathFinderAlgorithm* algorithm) {
    // An empty route is refused too, so callers can count on three slots or more.
    if (!path || path->empty() || !algorithm) {
        Log::Error("Path or Algorithm is null");
        return std::nullopt;
    }
    const size_t length = path->size();
    std::vector<Vec3> positions(length + 2);
    for (size_t i = 0; i < length; ++i) {
        // Slot 1 gets the goal whichever way the search stores its route: for a start-first A, B,
        // C, i = 0 reads index 2, which is C.
        positions[i + 1] = (*path)[algorithm->PathIsInverted() ? i : length - 1 - i]->Point;
    }
    return positions;
}

// Nearest points

const RoadMapPoint* GPSCalculator::GetNearestNodeGivenRoads(Vec3 targetPos) const {
    const std::vector<const RoadMapPoint*> candidates = GetNodesInRadiusBySectors(targetPos, maxRadiusForRoadsSearch);
    const RoadMapPoint* bestA = nullptr;
    const RoadMapPoint* bestB = nullptr;
    float bestDistance = engine::kInfinity;
    std::vector<const RoadMapPoint*> visited;
    for (const RoadMapPoint* n : candidates) {
        for (const RoadMapLink& link : n->links) {
            const RoadMapPoint& m = Follow(link);
            // A visited point has had its own links measured, so a road linked both ways is
            // measured once.
            if (std::ranges::find(visited, &m) != visited.end()) continue;
            const float distance = DistanceBetweenPointAndSegment(targetPos, n->Point, m.Point);
            // The first segment stands until a nearer one is found.
            if (!bestA || distance < bestDistance) {
                bestA = n;
                bestB = &m;
                bestDistance = distance;
            }
        }
        visited.push_back(n);
    }
    // Without a segment nearby, as among isolated points, the nearest point will do.
    if (!bestA) return GetNearestNodeBySectors(targetPos);
    return Distance(bestA->Point, targetPos) < Distance(bestB->Point, targetPos) ? bestA : bestB;
}

const RoadMapPoint* GPSCalculator::GetNearestNodeBySectors(Vec3 targetPos) const {
    const Cell centre = CellOf(targetPos);
    if (IsInGrid(centre)) {
        if (const RoadMapPoint* nearest = GetNearestNodeInSector(SectorOf(centre), targetPos)) return nearest;
    }
    // Ring r is the border of a square of 2r + 1 cells a side, so r = 1 visits the eight cells
    // round the centre. The centre may itself lie off the grid.
    for (int r = 1;; ++r) {
        const RoadMapPoint* nearest = nullptr;
        for (int z = centre.z - r; z <= centre.z + r; ++z) {
            for (int x = centre.x - r; x <= centre.x + r; ++x) {
                const bool onRing = std::max(std::abs(x - centre.x), std::abs(z - centre.z)) == r;
                if (!onRing || !IsInGrid({x, z})) continue;
                const RoadMapPoint* inSector = GetNearestNodeInSector(SectorOf({x, z}), targetPos);
                if (inSector && (!nearest || DistanceSquared(inSector->Point, targetPos) <
                                                 DistanceSquared(nearest->Point, targetPos))) {
                    nearest = inSector;
                }
            }
        }
        if (nearest) return nearest;
        // Ends the loop when no sector has a point: with 10 lines and centre (2, 2), the square
        // reaches cell 0 at r = 2 and cell 9 at r = 7, so null comes after r = 7.
        const bool coversGrid = centre.x - r <= 0 && centre.z - r <= 0 && centre.x + r >= sectorLineCount - 1 &&
                                centre.z + r >= sectorLineCount - 1;
        if (coversGrid) return nullptr;
    }
}

const RoadMapPoint* GPSCalculator::GetNearestNodeInSector(int sector, Vec3 targetPos) const {
    if (sector < 0 || sector >= sectorLineCount * sectorLineCount) return nullptr;
    const auto bucket = RoadMapPointsMap.find(sector);
    if (bucket == RoadMapPointsMap.end()) return nullptr;
    const RoadMapPoint* nearest = nullptr;
    for (const RoadMapPoint* point : bucket->second) {
        if (!nearest || DistanceSquared(point->Point, targetPos) < DistanceSquared(nearest->Point, targetPos)) {
            nearest = point;
        }
    }
    return nearest;
}

std::vector<const RoadMapPoint*> GPSCalculator::GetNodesInRadiusBySectors(Vec3 targetPos, float radius) const {
    // Clamping gives a place off the grid the border sectors as candidates. With sectors of 100 m
    // from 0, x = 120 and a radius of 50 span 70 to 170, which is cells 0 and 1.
    const auto clamped = [&](int cell) { return std::clamp(cell, 0, sectorLineCount - 1); };
    const Cell low = CellOf(targetPos - Vec3{radius, 0, radius});
    const Cell high = CellOf(targetPos + Vec3{radius, 0, radius});
    std::vector<const RoadMapPoint*> nodes;
    for (int z = clamped(low.z); z <= clamped(high.z); ++z) {
        for (int x = clamped(low.x); x <= clamped(high.x); ++x) {
            const auto bucket = RoadMapPointsMap.find(SectorOf({x, z}));
            if (bucket != RoadMapPointsMap.end())
                nodes.insert(nodes.end(), bucket->second.begin(), bucket->second.end());
        }
    }
    return nodes;
}

std::vector<const RoadMapPoint*> GPSCalculator::GetNodesInRadiusByArrayTraversal(Vec3 targetPos, float radius) const {
    std::vector<const RoadMapPoint*> nodes;
    for (const RoadMapPoint& point : RoadMapPoints) {
        // Measures the true distance, height included, and also sees points off the grid, unlike
        // the search by sectors.
        if (Distance(point.Point, targetPos) <= radius) nodes.push_back(&point);
    }
    return nodes;
}

const RoadMapPoint* GPSCalculator::GetNearestNodeByArrayTraversal(Vec3 targetPos) const {
    const RoadMapPoint* nearest = nullptr;
    for (const RoadMapPoint& point : RoadMapPoints) {
        if (!nearest || DistanceSquared(point.Point, targetPos) < DistanceSquared(nearest->Point, targetPos)) {
            nearest = &point;
        }
    }
    return nearest;
}

// Roads

Vec3 GPSCalculator::CalculateNearestPointOfRoad(Vec3 target, const RoadMapPoint& node,
                                                const RoadMapPoint*& second) const {
    second = IsPointOppositeRoad(target, node);
    if (!second) return node.Point;
    // By Pythagoras, with the node at (0, 0, 0), the second at (10, 0, 0) and the target at (3, 0,
    // 4), d is 4, along is sqrt(25 - 16) = 3 and the result is (3, 0, 0). The root has no sign,
    // which is enough because second lies on the target's side of the node.
    const float d = DistanceBetweenPointAndLine(target, node.Point, second->Point);
    // Rounding can leave the square a hair below zero when the target lies on the line.
    const float along = std::sqrt(std::max(0.0f, DistanceSquared(target, node.Point) - d * d));
    return node.Point + (second->Point - node.Point).Normalized() * along;
}

const RoadMapPoint* GPSCalculator::IsPointOppositeRoad(Vec3 target, const RoadMapPoint& node) const {
    const RoadMapPoint* best = nullptr;
    float bestAlignment = 0;
    for (const RoadMapLink& link : node.links) {
        const RoadMapPoint& m = Follow(link);
        // The cosine of the angle at the node between target and neighbour. Starting the best at 0
        // leaves out roads at a right angle or wider.
        const float alignment = Dot((node.Point - target).Normalized(), (node.Point - m.Point).Normalized());
        if (alignment > bestAlignment) {
            best = &m;
            bestAlignment = alignment;
        }
    }
    return best;
}

float GPSCalculator::DistanceBetweenPointAndLine(Vec3 point, Vec3 a, Vec3 b) {
    const float length = Distance(a, b);
    if (length < engine::kTinyLength) return Distance(point, a);
    // The cross product's length is a parallelogram's area, and area over base is height: 40 / 10
    // = 4 for the point (3, 0, 4) and a line from (0, 0, 0) to (10, 0, 0).
    return Cross(a - point, b - a).Length() / length;
}

float GPSCalculator::DistanceBetweenPointAndSegment(Vec3 point, Vec3 a, Vec3 b) {
    if (IsThePointBetweenSegmentEnds(point, a, b)) return DistanceBetweenPointAndLine(point, a, b);
    return std::min(Distance(point, a), Distance(point, b));
}

bool GPSCalculator::IsThePointBetweenSegmentEnds(Vec3 point, Vec3 a, Vec3 b) {
    // Testing the nearer end is enough: the foot of the perpendicular lies on its side of the
    // middle and cannot pass the other end.
    const bool nearA = DistanceSquared(point, a) <= DistanceSquared(point, b);
    const Vec3 nearer = nearA ? a : b;
    const Vec3 other = nearA ? b : a;
    const Vec3 toPoint = point - nearer;
    const Vec3 toOther = other - nearer;
    // An angle with a vector of no length counts as none.
    if (toPoint.LengthSquared() < engine::kTinyLengthSquared || toOther.LengthSquared() < engine::kTinyLengthSquared) {
        // The line distance then holds in both cases: about 0 for a point on an end, and the
        // distance to a for ends that coincide.
        return true;
    }
    return Dot(toPoint, toOther) > 0;
}

}  // namespace game
