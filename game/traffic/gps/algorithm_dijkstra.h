#pragma once

#include <limits>
#include <vector>

#include "engine/base/checked.h"
#include "game/traffic/gps/path_finder_algorithm.h"

namespace game {

/// Finds routes by a search outward from the goal, whose labels it keeps until the goal changes, so that a moving
/// start costs no new search. Each route has a search of its own, and the road map stays read-only.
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

    /// Metres from the point to the current goal; infinite with no way there.
    float DistanceToGoal(const RoadMapPoint& point) const { return LabelOf(point).Distance; }
    /// The next point on the way to the current goal; null at the goal, or with no way there.
    const RoadMapPoint* NextToGoal(const RoadMapPoint& point) const { return LabelOf(point).Next; }

protected:
    bool Algorithm(const RoadMapPoint& start, const RoadMapPoint& goal) override;
    void ReconstructPath(const RoadMapPoint* start, const RoadMapPoint* goal) override;

private:
    /// How far a point is from the goal, and which way.
    struct GoalLabel {
        float Distance = std::numeric_limits<float>::infinity();  ///< metres
        const RoadMapPoint* Next = nullptr;
    };

    void RecalculateLabels(const RoadMapPoint* goal);
    /// By the point's place in the graph.
    const GoalLabel& LabelOf(const RoadMapPoint& point) const { return engine::At(labels_, &point - AllNodes.data()); }
    GoalLabel& LabelOf(const RoadMapPoint& point) { return engine::At(labels_, &point - AllNodes.data()); }
    float& DistanceOf(const RoadMapPoint& point) { return LabelOf(point).Distance; }

    std::vector<GoalLabel> labels_;
};

}  // namespace game
