#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/world/roads/road_map.h"

namespace game {

/// A route search over a road map, which remembers its last query and route.
class PathFinderAlgorithm {
public:
    using Route = std::vector<const RoadMapPoint*>;

    std::span<const RoadMapPoint> AllNodes;
    /// From start to goal; none when the last query found no route.
    std::optional<Route> Path;
    const RoadMapPoint* oldStart = nullptr;
    const RoadMapPoint* oldGoal = nullptr;

    virtual ~PathFinderAlgorithm() = default;

    /// Whether Path runs from the goal to the start.
    virtual bool PathIsInverted() const = 0;
    /// `qwest` tells which route it finds: the quest's, or the one to the player's own mark.
    virtual void Init(std::span<const RoadMapPoint> graph, bool qwest);

    /// From start to goal, or none; the same query gives the route it found last.
    const std::optional<Route>& GetPath(const RoadMapPoint* start, const RoadMapPoint* goal);

    // Debug aids
    bool TestAlgorithm(const RoadMapPoint& start, const RoadMapPoint& goal) { return Algorithm(start, goal); }
    /// Logs the length of Path.
    void ShowPathDistance() const;

protected:
    /// Tells whether a route exists.
    virtual bool Algorithm(const RoadMapPoint& start, const RoadMapPoint& goal) = 0;
    virtual void ReconstructPath(const RoadMapPoint* start, const RoadMapPoint* goal) = 0;
};

}  // namespace game
