#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/world/roads/road_map.h"

namespace game {

class PathFinderAlgorithm;
struct GPSLine;

/// Finds the road points nearest to a place, by the sectors that hold them, and turns a route into the positions
/// that a GPS line draws.
class GPSCalculator {
public:
    /// Where the sectors lie: the same grid as the traffic manager's buckets.
    struct SectorGrid {
        Vec3 Start;      ///< the corner where sector 0 begins
        float Size = 0;  ///< metres
        int LineCount = 0;
    };

    /// The search radius before set-up, in metres.
    static constexpr float DefaultRadiusForRoadsSearch = 50;

    /// The vehicle map in map order.
    std::span<const RoadMapPoint> RoadMapPoints;
    SectorToRoadMapPoints RoadMapPointsMap;
    float maxRadiusForRoadsSearch = DefaultRadiusForRoadsSearch;  ///< metres
    float sectorSize = 0;                                         ///< metres
    int sectorLineCount = 0;

    void Init(std::span<const RoadMapPoint> points, SectorToRoadMapPoints sectorToRoadMapPoints, SectorGrid grid);
    /// Buckets the points itself.
    void Init(std::span<const RoadMapPoint> points, SectorGrid grid);

    /// Fills the line's PathArray: none when there is no route.
    void CalculatePath(Vec3 playerPos, GPSLine& gpsLine, bool advancedLogic) const;
    /// Ends the route on the nearest road points.
    std::optional<std::vector<Vec3>> CalculateSimplePath(Vec3 playerPos, Vec3 targetPos,
                                                         PathFinderAlgorithm& algorithm) const;
    /// Ends the route where the roads pass closest to the player and the target.
    std::optional<std::vector<Vec3>> CalculateAdvancedPath(Vec3 playerPos, Vec3 targetPos,
                                                           PathFinderAlgorithm& algorithm) const;
    /// The route's points, goal first, between two slots left for the ends; none, with an error, without a route.
    static std::optional<std::vector<Vec3>> ConvertPathToPositionsArray(
        const std::optional<std::vector<const RoadMapPoint*>>& path, const PathFinderAlgorithm* algorithm);

    // Nearest points. Each may give null.

    /// An end of the road segment that passes nearest to the place.
    const RoadMapPoint* GetNearestNodeGivenRoads(Vec3 targetPos) const;
    /// The nearest point in the place's sector, or else in the nearest ring of sectors that has any.
    const RoadMapPoint* GetNearestNodeBySectors(Vec3 targetPos) const;
    const RoadMapPoint* GetNearestNodeInSector(int sector, Vec3 targetPos) const;
    /// The points of every sector that the square of that half-size round the place overlaps.
    std::vector<const RoadMapPoint*> GetNodesInRadiusBySectors(Vec3 targetPos, float radius) const;
    // The same two searches over every point.
    std::vector<const RoadMapPoint*> GetNodesInRadiusByArrayTraversal(Vec3 targetPos, float radius) const;
    const RoadMapPoint* GetNearestNodeByArrayTraversal(Vec3 targetPos) const;

    // Roads

    /// Where the road from the point that runs alongside the target passes nearest to it, and that road's other end
    /// (null when no road runs alongside, and the result is the point itself).
    Vec3 CalculateNearestPointOfRoad(Vec3 target, const RoadMapPoint& node, const RoadMapPoint*& second) const;
    /// The neighbour toward which the road runs most directly past the target, or null.
    const RoadMapPoint* IsPointOppositeRoad(Vec3 target, const RoadMapPoint& node) const;
    static bool PlayerAndTargetOnSameRoad(const RoadMapPoint* start, const RoadMapPoint* second1,
                                          const RoadMapPoint* goal, const RoadMapPoint* second2);

    static float DistanceBetweenPointAndLine(Vec3 point, Vec3 a, Vec3 b);
    static float DistanceBetweenPointAndSegment(Vec3 point, Vec3 a, Vec3 b);
    static bool IsThePointBetweenSegmentEnds(Vec3 point, Vec3 a, Vec3 b);

private:
    struct Cell {
        int x = 0;
        int z = 0;
    };

    Cell CellOf(Vec3 position) const;
    bool IsInGrid(Cell cell) const;
    int SectorOf(Cell cell) const { return cell.x + cell.z * sectorLineCount; }
    void SetGrid(SectorGrid grid);
    const RoadMapPoint& Follow(const RoadMapLink& link) const { return engine::At(RoadMapPoints, link.index); }

    Vec3 gridStart;
};

}  // namespace game
