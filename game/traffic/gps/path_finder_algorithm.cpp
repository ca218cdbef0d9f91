/*
 * Answers route queries through the derived class's search and keeps the last answer, so a
 * repeated query costs no new search until Init clears it.
 */
#include "game/traffic/gps/path_finder_algorithm.h"

namespace game {

void PathFinderAlgorithm::Init(std::span<const RoadMapPoint> graph, bool /*qwest*/) {
    AllNodes = graph;
    Path.emplace();
    oldStart = oldGoal = nullptr;
}

const std::optional<PathFinderAlgorithm::Route>& PathFinderAlgorithm::GetPath(const RoadMapPoint* start,
                                                                              const RoadMapPoint* goal) {
    // Returned by reference, so it must outlive the call; the last route stays untouched.
    static const std::optional<Route> kNoRoute;
    if (!start || !goal) {
        Log::Error("null Node");
        return kNoRoute;
    }
    if (start == oldStart && goal == oldGoal) return Path;
    // Noted before the search, so a query that failed is remembered too.
    oldStart = start;
    oldGoal = goal;
    if (Algorithm(*start, *goal)) {
        ReconstructPath(start, goal);
    } else {
        Path.reset();
    }
    return Path;
}

void PathFinderAlgorithm::ShowPathDistance() const {
    float length = 0;
    if (Path) {
        for (size_t i = 1; i < Path->size(); ++i) length += Distance((*Path)[i - 1]->Point, (*Path)[i]->Point);
    }
    Log::Info("{}", length);
}

}  // namespace game
