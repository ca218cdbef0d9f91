/*
 * Labels every point that the goal can be reached from with its distance and its next step, then
 * reads a route off by following those steps from the start. Algorithm must have labelled the
 * graph for a goal before ReconstructPath can walk to it.
 */
#include "game/traffic/gps/algorithm_dijkstra.h"

#include "engine/math/scalar.h"
#include "game/traffic/gps/binary_min_heap.h"

namespace game {

void AlgorithmDijkstra::Init(std::span<const RoadMapPoint> graph, bool qwest) {
    PathFinderAlgorithm::Init(graph, qwest);
    this->qwest = qwest;
    // Forgetting the goal forces a new search, since labels made for another graph would not fit
    // this one.
    currentGoal = nullptr;
    labels_.assign(graph.size(), {});
}

bool AlgorithmDijkstra::Algorithm(const RoadMapPoint& start, const RoadMapPoint& goal) {
    RecalculateLabels(&goal);
    return DistanceToGoal(start) != engine::kInfinity;
}

void AlgorithmDijkstra::RecalculateLabels(const RoadMapPoint* goal) {
    if (!goal) {
        Log::Error("null goal");
        return;
    }
    if (goal == currentGoal) return;
    currentGoal = goal;
    labels_.assign(AllNodes.size(), {});
    DistanceOf(*goal) = 0;

    BinaryMinHeap<Label> heap;
    heap.AddItem({0, goal});
    while (!heap.IsEmpty()) {
        const Label label = heap.ExtractRootItem();
        const RoadMapPoint& point = *label.Node;
        if (label.Distance > DistanceOf(point)) continue;  // reached again by a shorter way since
        for (const RoadMapLink& link : point.links) {
            // The search runs from the goal outwards, so a link listed at a point is taken as a
            // way from the neighbour to that point. A neighbour 30 metres from the goal gets the
            // label of 30, with the goal as its next step.
            const RoadMapPoint& neighbour = engine::At(AllNodes, link.index);
            float d = label.Distance + Distance(point.Point, neighbour.Point);
            if (d == DistanceOf(point)) d += MinDifference;
            if (d < DistanceOf(neighbour)) {
                if (&neighbour == &point) Log::Error("Warning!");
                LabelOf(neighbour) = {d, &point};
                // A point that is improved is queued again and its older entry stays, to be
                // dropped when extracted.
                heap.AddItem({d, &neighbour});
            }
        }
    }
}

void AlgorithmDijkstra::ReconstructPath(const RoadMapPoint* start, const RoadMapPoint* goal) {
    if (!start) throw engine::Error("Start is not set");
    if (!goal) throw engine::Error("Goal is not set");
    Path.emplace();
    const RoadMapPoint* point = start;
    Path->push_back(point);
    for (int steps = 0; point != goal; ++steps) {
        point = NextToGoal(*point);
        // A null step means that the point has no way on to the goal; the path is then reset, not
        // left half built.
        if (!point || steps == MaxCycleDurability) {
            Path.reset();
            Log::Error("Endless cycle!");
            return;
        }
        if (point != goal) Path->push_back(point);
    }
    // The goal is added here alone, so a route from a point to itself holds that point once.
    if (start != goal) Path->push_back(goal);
}

}  // namespace game
