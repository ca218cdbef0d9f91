#pragma once

#include "game/traffic/gps/path_finder_algorithm.h"

namespace game {

/// Finds routes by a search outward from the goal, whose labels it keeps in the road points until the goal changes,
/// so that a moving start costs no new search.
class AlgorithmDijkstra : public PathFinderAlgorithm {
public:
    /// Metres added to a link of no length, so that two points in one place never lead to each other.
    static constexpr float MinDifference = 0.0001f;
    /// The most steps that following the labels may take before they are taken for a loop.
    static constexpr int MaxCycleDurability = 1000;

    /// A point reached at a distance, in the search's queue.
    struct Label {
        float Distance = 0;
        const RoadMapPoint* Node = nullptr;

        bool operator<(const Label& other) const { return Distance < other.Distance; }
    };

    const RoadMapPoint* currentGoal = nullptr;
    bool qwest = false;

    bool PathIsInverted() const override { return false; }
    void Init(std::span<const RoadMapPoint> graph, bool qwest) override;

protected:
    bool Algorithm(const RoadMapPoint& start, const RoadMapPoint& goal) override;
    void ReconstructPath(const RoadMapPoint* start, const RoadMapPoint* goal) override;

private:
    void RecalculateLabels(const RoadMapPoint* goal);
    float& DistanceOf(const RoadMapPoint& point) const {
        return qwest ? point.DijkstraDistQwest : point.DijkstraDistUser;
    }
    const RoadMapPoint*& NextOf(const RoadMapPoint& point) const {
        return qwest ? point.NextPointToQwest : point.NextPointToUserpoint;
    }
};

}  // namespace game
