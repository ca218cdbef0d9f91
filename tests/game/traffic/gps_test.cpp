/*
 * Checks route finding over a road map, the min heap on its own, and the mesh ribbon that draws a
 * route. Most cases draw a small map by hand, initialise a calculator and a line over the same
 * points, then either ask the line's path finder for a route between two points or let the
 * calculator fill the line's PathArray from two places. Routes hold pointers into the map, so
 * points are compared by address and the map must be drawn before any of them are taken. Further
 * cases run over the sample city's streets, where expected values are worked out by brute force or
 * from the shape of the grid. The ribbon cases feed positions straight to the renderer and read
 * back its vertices and indices.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/traffic/gps/advanced_gps_renderer.h"
#include "game/traffic/gps/algorithm_dijkstra.h"
#include "game/traffic/gps/binary_min_heap.h"
#include "game/traffic/gps/gps_calculator.h"
#include "game/traffic/gps/gps_line.h"
#include "sample/city/street_plan.h"
#include "sample/traffic/road_maps.h"
#include "tests/support/engine_test.h"

namespace {

using namespace game;
using Route = PathFinderAlgorithm::Route;
namespace plan = sample::street_plan;

/// The sample's sector grid: ten sectors of 100 m a side, round the origin.
constexpr GPSCalculator::SectorGrid kGrid{{-500, 0, -500}, 100, 10};

// Counting from 1 makes an empty route and a route of one point both come out as 0, with no
// unsigned size()-1 to wrap round.
float LengthOf(const Route& route) {
    float length = 0;
    for (size_t i = 1; i < route.size(); ++i) length += Distance(route[i - 1]->Point, route[i]->Point);
    return length;
}

// Looks at the links of `from` only, so it tests one direction, and it compares addresses: `to`
// must be a point of this very map.
bool Linked(const RoadMap& map, const RoadMapPoint* from, const RoadMapPoint* to) {
    return std::ranges::any_of(from->links, [&](const RoadMapLink& link) { return &map.Follow(link) == to; });
}

/// A road map drawn by hand, with a calculator and a quest line over it.
class Gps : public test::EngineTest {
protected:
    /// Links go both ways.
    void Draw(const std::vector<Vec3>& points, const std::vector<std::pair<int, int>>& links) {
        // Each call starts a fresh map, so a pointer got from Point() before it belongs to the
        // earlier map and must not be mixed with new ones.
        map_ = Asset::Create<RoadMap>();
        for (const Vec3 point : points) map_->Add({point});
        // Links hold indices into m_Details, so all the points have to be added before the first
        // link is written.
        for (const auto& [a, b] : links) {
            map_->m_Details[a].links.push_back({b});
            map_->m_Details[b].links.push_back({a});
        }
        // The calculator and the line both work on the points of the map, so both are initialised
        // again, and only once the links are complete.
        calculator_.Init(map_->m_Details, kGrid);
        line_.isQwestLine = true;
        line_.Init(map_->m_Details);
    }

    const RoadMapPoint* Point(int index) const { return &(*map_)[index]; }
    // The cast is to a reference, so a line with any other algorithm would throw std::bad_cast
    // instead of giving a null to read labels from.
    static const AlgorithmDijkstra& SearchOf(const GPSLine& line) {
        return dynamic_cast<const AlgorithmDijkstra&>(*line.PathFinderForLine);
    }
    float QuestDistance(int index) const { return SearchOf(line_).DistanceToGoal(*Point(index)); }
    // Hands on a reference to the path finder's result, not a copy, so compare it before the next
    // search on the same line.
    const std::optional<Route>& Find(int start, int goal) {
        return line_.PathFinderForLine->GetPath(Point(start), Point(goal));
    }
    // The target travels inside the line and only the start is an argument, so TargetPos must be
    // set before the call. The outcome is read from line_.PathArray.
    void FindRoute(Vec3 from, Vec3 to, bool advanced) {
        line_.TargetPos = to;
        calculator_.CalculatePath(from, line_, advanced);
    }

    Ref<RoadMap> map_;
    GPSCalculator calculator_;
    GPSLine line_;
};

// From 0 to 2 both ways round the square are 80 long, so the first expectation also fixes the tie:
// the way through point 1, whose link was drawn before that of point 3. From 4 to 0 the way
// through 3 is 53.85 + 40 = 93.85, against 133.85 through 2 and on round the square.
TEST_F(Gps, TheShortestWayIsFoundAndItsGoalComesOnce) {
    // A square whose long way round the top is also linked.
    Draw({{0, 0, 0}, {40, 0, 0}, {40, 0, 40}, {0, 0, 40}, {20, 0, 90}},
         {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {3, 4}, {4, 2}});
    ASSERT_TRUE(Find(0, 2));
    EXPECT_EQ(*Find(0, 2), (Route{Point(0), Point(1), Point(2)}));
    EXPECT_EQ(*Find(4, 0), (Route{Point(4), Point(3), Point(0)}));
    // A start that is its own goal gives a route of one point, neither an empty route nor none.
    EXPECT_EQ(*Find(1, 1), (Route{Point(1)}));
    // 53.85 + 40 is the way from point 4 to point 0 and, as the figure is symmetric, also to point
    // 1, the goal asked for last.
    EXPECT_FLOAT_EQ(QuestDistance(4), Distance(Point(4)->Point, Point(3)->Point) + 40);
}

// Two lines search the same points in opposite directions. If the labels were stored in the shared
// points, the second search would overwrite the first: point 0 would then read 0 for the quest
// line instead of 80.
TEST_F(Gps, TheTwoRoutesKeepTheirOwnLabels) {
    Draw({{0, 0, 0}, {40, 0, 0}, {80, 0, 0}}, {{0, 1}, {1, 2}});
    GPSLine user;
    user.Init(map_->m_Details);
    ASSERT_TRUE(Find(0, 2));
    ASSERT_TRUE(user.PathFinderForLine->GetPath(Point(2), Point(0)));
    EXPECT_EQ(SearchOf(line_).NextToGoal(*Point(0)), Point(1));
    EXPECT_EQ(SearchOf(user).NextToGoal(*Point(2)), Point(1));
    EXPECT_FLOAT_EQ(QuestDistance(0), 80);
    EXPECT_FLOAT_EQ(SearchOf(user).DistanceToGoal(*Point(0)), 0);
}

// A step between coinciding points has length 0, which would give both the same distance to the
// goal and let each seem as good a next step as the other. Counting such a step as MinDifference
// keeps distances strictly falling towards the goal: here point 0 reads 50 plus MinDifference and
// point 1 reads 50.
TEST_F(Gps, TwoPointsInOnePlaceNeverLeadToEachOther) {
    Draw({{0, 0, 0}, {0, 0, 0}, {50, 0, 0}}, {{0, 1}, {1, 2}});
    ASSERT_TRUE(Find(0, 2));
    EXPECT_EQ(*Find(0, 2), (Route{Point(0), Point(1), Point(2)}));
    EXPECT_NEAR(QuestDistance(0) - QuestDistance(1), AlgorithmDijkstra::MinDifference, 1e-5f);

    // Standing on the doubled point itself, with the target across the road from it.
    FindRoute({0, 0, 0}, {50, 0, 0}, true);
    ASSERT_TRUE(line_.PathArray);
    // The sum is finite only if x and z both are, since an infinity or a NaN in either carries
    // through.
    for (const Vec3 position : *line_.PathArray) EXPECT_TRUE(std::isfinite(position.x + position.z));
}

TEST_F(Gps, NoWayGivesNoRouteAndNoCrash) {
    // Two islands, and an isolated point nearest to the first place.
    Draw({{0, 0, 0}, {40, 0, 0}, {300, 0, 300}, {340, 0, 300}, {5, 0, 5}}, {{0, 1}, {2, 3}});
    for (const bool advanced : {false, true}) {
        // An empty vector still counts as a value in the optional, so the check below proves that
        // a failed search resets the array and does not merely leave it alone.
        line_.PathArray = std::vector<Vec3>{};
        FindRoute({0, 0, 0}, {320, 0, 300}, advanced);
        EXPECT_FALSE(line_.PathArray);
        // Exactly one message is expected in each pass, so the one from the first pass must not
        // show up again in the second.
        EXPECT_THAT(Errors(), testing::ElementsAre("Path or Algorithm is null"));
    }
    EXPECT_FALSE(Find(4, 0));

    Draw({}, {});
    FindRoute({0, 0, 0}, {10, 0, 0}, false);
    EXPECT_FALSE(line_.PathArray);
    // With no points at all neither end has a node, yet "null Node" is expected once, followed by
    // the same message as for a missing way.
    EXPECT_THAT(Errors(), testing::ElementsAre("null Node", "Path or Algorithm is null"));
}

// PathArray runs from the target back to the player and holds its first and last places twice, so
// a route of three points fills five slots. Without `advanced` the ends are the nearest road
// points: (80, 40) for the target and (40, 0) for the player. With it they are the feet of the
// perpendiculars, (80, 30) and (45, 0).
TEST_F(Gps, ARouteEndsOnTheRoadBesideEachEnd) {
    // West to east along z = 0 to a junction, then north.
    Draw({{0, 0, 0}, {40, 0, 0}, {80, 0, 0}, {80, 0, 40}}, {{0, 1}, {1, 2}, {2, 3}});
    const Vec3 player{45, 0, 6};
    const Vec3 target{86, 0, 30};

    FindRoute(player, target, false);
    ASSERT_TRUE(line_.PathArray);
    EXPECT_EQ(*line_.PathArray, (std::vector<Vec3>{{80, 0, 40}, {80, 0, 40}, {80, 0, 0}, {40, 0, 0}, {40, 0, 0}}));

    // The player stands beside the segment that the route takes, so it starts at the foot of the perpendicular, not
    // at the point behind.
    FindRoute(player, target, true);
    ASSERT_TRUE(line_.PathArray);
    EXPECT_EQ(*line_.PathArray, (std::vector<Vec3>{{80, 0, 30}, {80, 0, 30}, {80, 0, 0}, {45, 0, 0}, {45, 0, 0}}));
}

// Both places are nearest to point 0, so the route has one point, and doubling both ends makes 1 +
// 2 = 3 slots, all at that point.
TEST_F(Gps, OneRoadPointIsARouteOfThreeSlots) {
    Draw({{0, 0, 0}, {40, 0, 0}}, {{0, 1}});
    FindRoute({-3, 0, 1}, {2, 0, -1}, false);
    ASSERT_TRUE(line_.PathArray);
    EXPECT_EQ(*line_.PathArray, (std::vector<Vec3>(3, Vec3{0, 0, 0})));
}

// A road whose ends coincide has no direction to divide by. Its distance falls back to that of the
// point itself, sqrt(9 + 16) = 5, and every place counts as between its ends.
TEST_F(Gps, DegenerateGeometryStaysFinite) {
    EXPECT_FLOAT_EQ(GPSCalculator::DistanceBetweenPointAndLine({3, 0, 4}, {0, 0, 0}, {0, 0, 0}), 5);
    EXPECT_FLOAT_EQ(GPSCalculator::DistanceBetweenPointAndSegment({3, 0, 4}, {0, 0, 0}, {0, 0, 0}), 5);
    EXPECT_TRUE(GPSCalculator::IsThePointBetweenSegmentEnds({3, 0, 4}, {0, 0, 0}, {0, 0, 0}));
    // The foot of the perpendicular is at x = -3, before the segment's start at 0.
    EXPECT_FALSE(GPSCalculator::IsThePointBetweenSegmentEnds({-3, 0, 4}, {0, 0, 0}, {10, 0, 0}));

    // On the road's own line the square under the root can come out a hair below zero.
    Draw({{0.1f, 0, 0.3f}, {70.7f, 0, 212.1f}}, {{0, 1}});
    const RoadMapPoint* second = nullptr;
    for (const float along : {0.1f, 0.37f, 13.3f, 29.9f}) {
        // `along` is a percentage of the road's length, so 13.3 lies a little over an eighth of
        // the way along.
        const Vec3 onLine = Point(0)->Point + (Point(1)->Point - Point(0)->Point) * along / 100;
        // `second` is filled in by the call with the point at the other end of the road that was
        // chosen.
        const Vec3 foot = calculator_.CalculateNearestPointOfRoad(onLine, *Point(0), second);
        EXPECT_EQ(second, Point(1));
        EXPECT_LT(Distance(foot, onLine), 0.001f) << along;
    }
}

TEST_F(Gps, TheHeapGivesItsItemsInOrder) {
    BinaryMinHeap<int> heap;
    EXPECT_THROW(heap.GetRootItem(), engine::Error);
    EXPECT_THROW(heap.ExtractRootItem(), engine::Error);

    std::vector<int> values(40);
    std::iota(values.begin(), values.end(), 0);
    std::ranges::reverse(values);
    // The values run from 39 down to 0; the swap puts 9 at index 3 and 36 at index 30, so the
    // input is not simply sorted backwards.
    std::swap(values[3], values[30]);
    for (const int value : values) heap.AddItem(value);
    EXPECT_EQ(heap.GetRootItem(), 0);
    for (int expected = 0; expected < 40; ++expected) EXPECT_EQ(heap.ExtractRootItem(), expected);
    EXPECT_TRUE(heap.IsEmpty());

    // The heap has just been emptied. The two 1s check that equal items are both kept and come out
    // one after the other.
    heap.BuildHeap({5, 3, 9, 1, 1, 7});
    std::vector<int> taken;
    while (!heap.IsEmpty()) taken.push_back(heap.ExtractRootItem());
    EXPECT_EQ(taken, (std::vector<int>{1, 1, 3, 5, 7, 9}));
}

// The sample's own streets

class SampleRoads : public test::EngineTest {
protected:
    SampleRoads() : map_(sample::CarRoadMap()) {
        calculator_.Init(map_->m_Details, kGrid);
        line_.Init(map_->m_Details);
    }

    Ref<RoadMap> map_;
    GPSCalculator calculator_;
    GPSLine line_;
};

TEST_F(SampleRoads, RoutesRunAlongLinkedStreetsTheShortWay) {
    const auto corner = [&](int column, int row) {
        return calculator_.GetNearestNodeBySectors(plan::JunctionCentre(column, row));
    };
    const int last = plan::kBlocksPerSide;
    for (const auto& [from, to] : {std::pair{corner(0, 0), corner(last, last)},
                                   {corner(last, 0), corner(0, last)},
                                   {corner(3, 5), corner(3, 6)}}) {
        const std::optional<Route>& route = line_.PathFinderForLine->GetPath(from, to);
        ASSERT_TRUE(route);
        EXPECT_EQ(route->front(), from);
        EXPECT_EQ(route->back(), to);
        for (size_t i = 1; i < route->size(); ++i) EXPECT_TRUE(Linked(*map_, (*route)[i - 1], (*route)[i]));
        // The expected length is the sum of the gaps along x and z, the least that streets running
        // along the axes allow. Any detour would make the route longer than that.
        const Vec3 apart = Abs(to->Point - from->Point);
        EXPECT_NEAR(LengthOf(*route), apart.x + apart.z, 0.01f);
    }
}

TEST_F(SampleRoads, ARouteStartsOnTheNearestStreet) {
    // Measures from a place to the closest of the roads that leave a point. A point without links
    // gives infinity and so can't win the minimum.
    const auto nearestStreet = [&](Vec3 place, const RoadMapPoint& point) {
        float nearest = engine::kInfinity;
        for (const RoadMapLink& link : point.links) {
            nearest = std::min(
                nearest, GPSCalculator::DistanceBetweenPointAndSegment(place, point.Point, map_->Follow(link).Point));
        }
        return nearest;
    };
    for (float x = plan::kSouthWest.x; x <= -plan::kSouthWest.x; x += 13) {
        for (float z = plan::kSouthWest.z; z <= plan::kSouthWest.z + 640; z += 17) {
            const Vec3 place{x, 0, z};
            const RoadMapPoint* found = calculator_.GetNearestNodeGivenRoads(place);
            ASSERT_TRUE(found);
            float nearest = engine::kInfinity;
            for (const RoadMapPoint& point : *map_) nearest = std::min(nearest, nearestStreet(place, point));
            // Distances are compared, not points, because both ends of the nearest street are
            // equally right answers.
            EXPECT_FLOAT_EQ(nearestStreet(place, *found), nearest) << x << ", " << z;
        }
    }
}

// The ribbon

class Ribbon : public test::EngineTest {
protected:
    Ribbon() : ribbon_(MakeRibbon()) { RunFrames(); }

    static AdvancedGPSRenderer& MakeRibbon() {
        // The mesh renderer is created first and the ribbon joins it on the same object, where the
        // last case looks it up to see whether it is enabled.
        auto& renderer = Make<engine::MeshRenderer>("Ribbon");
        return renderer.Host().Add<AdvancedGPSRenderer>();
    }

    static std::vector<Vec3> Straight(int count) {
        std::vector<Vec3> points;
        for (int i = 0; i < count; ++i) points.push_back({0, 0, 10.0f * static_cast<float>(i)});
        return points;
    }

    const engine::MeshData& Mesh() const { return ribbon_.RibbonMesh()->Data(); }

    AdvancedGPSRenderer& ribbon_;
};

// Each position yields two vertices, left then right, 5 to each side and 1 down. The arrays start
// with room for 60 positions: 120 vertices and 59 quads of 6 indices, 354 in all. Vertex 6, the
// first beyond three positions, therefore stays zero.
TEST_F(Ribbon, AStraightRouteLiesFlatAtItsWidthLeftOfTravelFirst) {
    ribbon_.SetPositions(Straight(3));
    const auto& vertices = Mesh().Vertices;
    ASSERT_EQ(vertices.size(), 120u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(vertices[2 * i].Position, (Vec3{-5, -1, 10.0f * i}));
        EXPECT_EQ(vertices[2 * i + 1].Position, (Vec3{5, -1, 10.0f * i}));
    }
    EXPECT_EQ(vertices[6].Position, Vec3{});
    EXPECT_EQ(Mesh().Indices.size(), 354u);
    EXPECT_EQ((std::vector<std::uint32_t>(Mesh().Indices.begin(), Mesh().Indices.begin() + 7)),
              (std::vector<std::uint32_t>{3, 1, 0, 3, 0, 2, 5}));
}

// At the corner the offset of 5 lies along the diagonal, 3.54 on each axis, so left is (-3.54,
// 23.54) and right is (3.54, 16.46). By the last point travel is eastward, which puts left at z +
// 5 = 25.
TEST_F(Ribbon, ABendKeepsEachSideOnItsSide) {
    // North, then a right turn to the east.
    ribbon_.SetPositions(std::vector<Vec3>{{0, 0, 0}, {0, 0, 20}, {20, 0, 20}});
    const auto& vertices = Mesh().Vertices;
    const float half = 5 / std::sqrt(2.0f);
    EXPECT_EQ(vertices[2].Position, (Vec3{-half, -1, 20 + half}));
    EXPECT_EQ(vertices[3].Position, (Vec3{half, -1, 20 - half}));
    EXPECT_EQ(vertices[4].Position, (Vec3{20, -1, 25}));
}

// 61 positions use 122 vertices and 360 indices, so 142 and 414 leave some room to spare. Ten
// positions then use vertices 0 to 19 and indices 0 to 53, which makes 20 and 54 the first blanked
// slots; triangles whose indices are all 0 have no area.
TEST_F(Ribbon, ItsArraysGrowOnlyAndBlankWhatAShorterRouteLeaves) {
    ribbon_.SetPositions(Straight(61));
    EXPECT_EQ(Mesh().Vertices.size(), 142u);
    EXPECT_EQ(Mesh().Indices.size(), 414u);

    ribbon_.SetPositions(Straight(10));
    EXPECT_EQ(Mesh().Vertices.size(), 142u);
    EXPECT_EQ(Mesh().Indices.size(), 414u);
    EXPECT_EQ(Mesh().Vertices[20].Position, Vec3{});
    EXPECT_EQ(Mesh().Indices[54], 0u);

    ribbon_.SetPositions(Straight(1));
    EXPECT_THAT(Errors(), testing::ElementsAre("Less than two positions"));
    // A single position is refused and the mesh stays as it was: vertex 19 is still the right side
    // of the tenth point, at z = 90.
    EXPECT_EQ(Mesh().Vertices[19].Position, (Vec3{5, -1, 90}));

    ribbon_.SetPositions({});
    EXPECT_FALSE(ribbon_.Host().Get<engine::MeshRenderer>().IsEnabled());
}

}  // namespace
