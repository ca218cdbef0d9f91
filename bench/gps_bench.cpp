// The GPS on the sample's streets: the longest route across them, found anew, as when a new mark is set.
#include <algorithm>
#include <limits>

#include "bench/figures.h"
#include "engine/scene/runtime.h"
#include "game/traffic/gps/algorithm_dijkstra.h"
#include "game/traffic/gps/gps_calculator.h"
#include "game/traffic/gps/gps_line.h"
#include "sample/traffic/road_maps.h"

namespace bench {
namespace {

using namespace engine;
using namespace game;

constexpr int kRuns = 50;
/// The sample's sector grid.
constexpr GPSCalculator::SectorGrid kGrid{{-500, 0, -500}, 100, 10};

/// The point whose route to `from` is longest, found by the GPS's own search.
const RoadMapPoint& Farthest(const RoadMap& map, const RoadMapPoint& from) {
    GPSLine line;
    line.Init(map.m_Details);
    if (!line.PathFinderForLine->TestAlgorithm(from, from)) throw Error("the GPS lost its own goal");
    const auto& search = dynamic_cast<const AlgorithmDijkstra&>(*line.PathFinderForLine);
    return *std::ranges::max_element(map.m_Details, {}, [&](const RoadMapPoint& point) {
        const float distance = search.DistanceToGoal(point);
        return distance == kInfinity ? -1 : distance;
    });
}

Figures Measure() {
    const Runtime runtime;
    const RoadMap& map = sample::CarRoadMap();
    GPSCalculator calculator;
    calculator.Init(map.m_Details, kGrid);
    // Twice outward from anywhere finds two points about as far apart by road as any on a grid of streets.
    const RoadMapPoint& start = Farthest(map, Farthest(map, map[0]));
    const RoadMapPoint& goal = Farthest(map, start);

    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < kRuns; ++run) {
        GPSLine line;
        line.Init(map.m_Details);
        line.TargetPos = goal.Point;
        best = std::min(best, SecondsOf([&] { calculator.CalculatePath(start.Point, line, true); }));
        if (!line.PathArray) throw Error("no route across the sample's streets");
    }
    return {{"gps_route_ms", 1000 * best}};
}

const Measurement kGpsRoute({"gps_route_ms"}, Measure);

}  // namespace
}  // namespace bench
