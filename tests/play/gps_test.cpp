#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "game/traffic/gps/advanced_gps_renderer.h"
#include "game/traffic/gps/gps_calculator.h"
#include "game/traffic/gps/gps_manager.h"
#include "game/traffic/traffic_manager.h"
#include "sample/city/street_plan.h"
#include "sample/kit/layers.h"
#include "tests/support/city_play.h"

namespace {

using namespace game;
using engine::Key;
namespace plan = sample::street_plan;

/// Metres from the route's end to whatever it leads from or to: the foot of the perpendicular on the nearest street.
constexpr float kEndOnTheStreet = 45;
/// Up the avenue ahead of the parked car, which faces north.
constexpr Vec3 kMarkAhead{0, 0, -120};

class Gps : public test::CityPlay {
protected:
    static GPSManager& Manager() { return *GPSManager::Instance(); }

    void SetUp() override {
        Start();
        ASSERT_TRUE(WaitUntil([] { return Manager().Inited(); }, 5));
    }

    /// Metres from the place to the nearest street's centre line.
    static float OffTheStreets(Vec3 place) {
        const RoadMap& map = *TrafficManager::Instance()->m_RoadMapCars;
        float nearest = engine::kInfinity;
        for (const RoadMapPoint& point : map) {
            for (const RoadMapLink& link : point.links) {
                nearest = std::min(
                    nearest, GPSCalculator::DistanceBetweenPointAndSegment(place, point.Point, map.Follow(link).Point));
            }
        }
        return nearest;
    }

    /// It is drawn where the map sees it, below the streets, along its route from the hero to the target: the quest's
    /// as a ribbon, the player's mark's as a line.
    static void ExpectDrawnAlongTheStreets(const GPSLine& line, Vec3 target) {
        ASSERT_TRUE(line.RendererObject->IsActive());
        ASSERT_TRUE(line.PathArray);
        const std::vector<Vec3>& route = *line.PathArray;
        EXPECT_LT(Distance(route.front(), target), kEndOnTheStreet);
        EXPECT_LT(Distance(route.back(), Hero().Host().Position()), kEndOnTheStreet);
        for (const Vec3 position : route) EXPECT_LT(OffTheStreets(position), 0.01f);

        EXPECT_EQ(line.RendererObject->Layer(), sample::layers::kMiniMap);
        if (const auto drawn = line.RendererObject->Find<engine::LineRenderer>()) {
            EXPECT_EQ(drawn->Points, route);
            EXPECT_FALSE(drawn->InWorldSpace);
            for (const Vec3 point : route) EXPECT_FLOAT_EQ(drawn->Host().PointToWorld(point).y, -1);
            return;
        }
        const engine::MeshData& ribbon = line.RendererObject->Get<AdvancedGPSRenderer>().RibbonMesh()->Data();
        ASSERT_GE(ribbon.Vertices.size(), 2 * route.size());
        for (size_t i = 0; i < 2 * route.size(); ++i) EXPECT_FLOAT_EQ(ribbon.Vertices[i].Position.y, -1);
    }
};

TEST_F(Gps, ARouteFollowsTheStreetsToTheMarkIsRedrawnOnTheWayAndGoesOnArrival) {
    ASSERT_NO_FATAL_FAILURE(GetIntoTheParkedCar());
    GPSManager& gps = Manager();
    const GPSLine& route = gps.userMarkLine;
    const GPSLine& questRoute = gps.qwestLine;

    // As the map's button sets a point: across the city, beyond the blocks to the north-east.
    const Vec3 farMark = plan::JunctionCentre(7, 6);
    gps.SetUserMarkPointPosition(farMark);
    gps.EnableGPS(true);
    ASSERT_TRUE(WaitUntil([&] { return route.PathArray && !route.FirstRender; }, 2));
    ExpectDrawnAlongTheStreets(route, farMark);
    EXPECT_FALSE(questRoute.RendererObject->IsActive());

    // A quest target gets a route of its own beside it.
    const Vec3 questTarget = plan::BlockCentre(1, 5);
    gps.SetQwestPointPosition(questTarget);
    ASSERT_TRUE(WaitUntil([&] { return questRoute.PathArray && !questRoute.FirstRender; }, 2));
    ExpectDrawnAlongTheStreets(questRoute, questTarget);
    ExpectDrawnAlongTheStreets(route, farMark);
    EXPECT_NE(questRoute.PathArray->front(), route.PathArray->front());
    Tap("MenuButtons/Pause");
    Tap("PausePage/Map");
    Wait(0.3f);
    Screenshot("gps-routes-on-the-map");
    Tap("FullMap/Close");
    Tap("PausePage/Resume");

    // A nearer mark straight up the avenue; the route follows the car there, and goes once it arrives.
    gps.SetUserMarkPointPosition(kMarkAhead);
    ASSERT_TRUE(WaitUntil([&] { return !route.FirstRender; }, 2));
    const std::vector<Vec3> before = *route.PathArray;
    ExpectDrawnAlongTheStreets(route, kMarkAhead);
    KeyDown(Key::W);
    ASSERT_TRUE(WaitUntil([&] { return Distance(route.PathArray->back(), before.back()) > 10; }, 8));
    EXPECT_TRUE(route.RendererObject->IsActive());
    ExpectDrawnAlongTheStreets(route, kMarkAhead);
    ASSERT_TRUE(WaitUntil([&] { return !route.Enabled; }, 10));
    KeyUp(Key::W);
    EXPECT_LT(Distance(Hero().Host().Position(), kMarkAhead), GPSManager::UserMarkArrivalDistance + 5);
    EXPECT_FALSE(route.RendererObject->IsActive());
    EXPECT_TRUE(questRoute.RendererObject->IsActive());

    gps.DeleteQwestPoint();
    EXPECT_FALSE(questRoute.RendererObject->IsActive());
}

}  // namespace
