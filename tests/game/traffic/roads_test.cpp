/*
 * Bakes small road networks from scene nodes and checks the points, walks and lanes that come out,
 * then checks how prefab distributions are mixed and how traffic lights keep time. A bake goes
 * through node links, their completion in both directions and the building of road points, in that
 * order, and the result is kept as a map that the traffic functions read. The light cases build
 * their lights while inactive and then move the game clock to chosen times.
 */
#include "game/traffic/lights/traffic_light.h"
#include "game/traffic/roads/road_map_preprocessor.h"
#include "game/traffic/traffic_manager.h"
#include "tests/support/engine_test.h"

namespace {

using namespace game;
using Signal = TrafficLight::TrafficLightColor;

// Positions come out of square roots and normalised directions, so they match within a centimetre
// and not exactly.
MATCHER_P(IsAt, place, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y << ", " << arg.z;
    return Distance(arg, place) < 0.01f;
}

class Roads : public test::EngineTest {
protected:
    Roads() { Restart(/*editMode=*/true); }

    /// Bakes nodes at these places, with one-way links for CureNodes to complete.
    void Bake(const std::vector<Vec3>& places, const std::vector<std::pair<int, int>>& links, float spacer = 0) {
        std::vector<Ref<Node>> nodes;
        for (const Vec3 place : places) {
            nodes.push_back(Make<Node>());
            nodes.back()->Host().SetPosition(place);
        }
        for (const auto& [from, to] : links) nodes[from]->NodeLinks.push_back({nodes[to], spacer});
        // Links that go one way only are refused until CureNodes has completed them, so every
        // caller has to pass at least one such link for this expectation to hold.
        EXPECT_THROW(RoadMapPreprocessor::PrebuildRoadPoints(nodes), engine::Error);
        RoadMapPreprocessor::CureNodes(nodes);
        map_ = Asset::Create<RoadMap>();
        map_->m_Details = RoadMapPreprocessor::PrebuildRoadPoints(nodes);
    }

    const RoadMapPoint& Point(int index) const { return (*map_)[index]; }

    Ref<RoadMap> map_;
};

// The 120 m edge becomes three of 40 m, while the 50 m edge stays whole. That gives points at 0,
// 40, 80, 120 and 170; the fourth node, linked only to itself, leaves none, hence a count of 5.
// The walker passes straight through the cuts and turns back only at 170 and 0.
TEST_F(Roads, LongEdgesAreCutEvenlyAndAWalkerTurnsOnlyAtTheEnds) {
    Bake({{0, 0, 0}, {120, 0, 0}, {170, 0, 0}, {9, 9, 9}}, {{0, 1}, {1, 2}, {3, 3}});
    ASSERT_EQ(map_->Count(), 5);

    const RoadMapPoint* from = &Point(0);
    const RoadMapPoint* to = &TrafficManager::BestDestinationPoint(*map_, *from);
    int line = 1;
    for (const float x : {40, 80, 120, 170, 120, 80, 40, 0, 40}) {
        EXPECT_THAT(to->Point, IsAt(Vec3{x, 0, 0}));
        TrafficManager::GetNextRoute(*map_, from, to, line);
    }
}

TEST_F(Roads, LanesKeepRightWidenInBendsAndStopShortOfJunctions) {
    // North from a dead end, round a bend to the east, and into a junction.
    Bake({{0, 0, 0}, {0, 0, 40}, {40, 0, 40}, {40, 0, 80}, {40, 0, 0}}, {{0, 1}, {1, 2}, {2, 3}, {2, 4}}, 1);
    const auto& traffic = Make<TrafficManager>();
    const float inBend = 1.5f + 1 / std::sqrt(2.0f);

    const Lane north = traffic.CalcTargetPoint(*map_, Point(0), Point(1), 1);
    EXPECT_THAT(north.Start, IsAt(Vec3{2.5f, 0.5f, 0}));
    EXPECT_THAT(north.End, IsAt(Vec3{inBend, 0.5f, 40 - inBend}));
    const Lane east = traffic.CalcTargetPoint(*map_, Point(1), Point(2), 1);
    EXPECT_THAT(east.Start, IsAt(north.End));
    EXPECT_THAT(east.End, IsAt(Vec3{37, 0.5f, 37.5f}));
    // Heading west, right is north: the pavement starts 1.15 to that side and 0.3 beyond the
    // junction, at height 0 where the lanes are at 0.5.
    EXPECT_THAT(traffic.CalcTargetSidewalkPoint(*map_, Point(2), Point(1), 1).Start, IsAt(Vec3{39.7f, 0, 41.15f}));
}

TEST_F(Roads, AChainOfNodesNeedsAStep) {
    EXPECT_THROW(Make<RoadMapPreprocessor>().CreatePoint(), engine::Error);
}

// Bake's own expected throw is caught inside it, so the error that arrives here comes from
// completing the links or from the build that follows.
TEST_F(Roads, ALongEdgeLinkedTwiceIsRefused) {
    EXPECT_THROW(Bake({{0, 0, 0}, {120, 0, 0}}, {{0, 1}, {0, 1}}), engine::Error);
}

// The weights are 1/2 and 1/4, so the nearer marker gets 0.5 / 0.75 = 66.67%. The values 5 and 70
// do not matter, because each marker is evened out to a whole before the distances count.
TEST_F(Roads, AFarSectorMixesItsMarkersByInverseDistance) {
    Object& workers = Object::Create("Workers");
    Object& tourists = Object::Create("Tourists");
    const std::vector<std::pair<PrefabDistribution, float>> markers{{{{{workers, 5}}}, 2}, {{{{tourists, 70}}}, 4}};
    EXPECT_EQ(PrefabDistribution::AverageDistanceDistribution(markers).GetStatusForLog(),
              "66.67% - Workers\n33.33% - Tourists\n");
}

class Lights : public test::EngineTest {
protected:
    static TrafficLight& MakeLight(bool redFirst) {
        Object& object = Object::Create();
        // The object sleeps while its fields are set, so the light wakes with its order and
        // signals complete.
        object.SetActive(false);
        auto& light = object.Add<TrafficLight>();
        light.RedFirst = redFirst;
        light.LightAndObjects = {
            {Signal::Red, 10, {object.CreateChild("Stop")}}, {Signal::Yellow, 2}, {Signal::Green, 8}};
        object.SetActive(true);
        return light;
    }
};

// The times fit a round of 22 s that starts halfway through red: red to 5, yellow to 7, green to
// 15, yellow to 17, red to 27. After eleven rounds 249.1 leaves 7.1, just inside green. A light is
// added at each step and must agree with the older ones, so the signal depends on the clock and
// not on when the light was enabled.
TEST_F(Lights, WalkForthAndBackOnTheGameClockWheneverTheyAreEnabled) {
    std::vector<Ref<TrafficLight>> lights{MakeLight(true)};
    const std::pair<float, Signal> timeline[] = {
        {3, Signal::Red},     {6, Signal::Yellow},     {10, Signal::Green},
        {14, Signal::Green},  {15.5f, Signal::Yellow}, {21, Signal::Red},
        {26.5f, Signal::Red}, {27.5f, Signal::Yellow}, {249.1f, Signal::Green}};
    for (const auto& [time, signal] : timeline) {
        RunSeconds(time - Time::Now());
        lights.push_back(MakeLight(true));
        for (const Ref<TrafficLight>& light : lights) {
            EXPECT_EQ(light->CurrentColor(), signal) << "at " << time;
            EXPECT_EQ(light->Host().Child(0).IsActive(), signal == Signal::Red);
        }
    }
    // Starting from the middle of green instead, 7.1 s into the round falls in red: green to 4,
    // yellow to 6, red to 16.
    EXPECT_EQ(MakeLight(false).CurrentColor(), Signal::Red);
}

TEST_F(Lights, KeepTheirTimesForCopiesAndRefuseSignalsOutOfOrder) {
    const TrafficLight& light = MakeLight(true);
    // The field must still read 10 after the light has woken, although the first signal shows for
    // only half of that at the start of a round. A copy made from a running light would otherwise
    // take over a changed time.
    EXPECT_EQ(light.LightAndObjects.front().ActiveTime, 10);
    EXPECT_NO_THROW(engine::TypeOf<TrafficLight>().Check(&light));

    TrafficLight shuffled;
    shuffled.LightAndObjects = {{Signal::Green, 8}, {Signal::Red, 10}};
    EXPECT_THROW(engine::TypeOf<TrafficLight>().Check(&shuffled), engine::Error);
}

}  // namespace
