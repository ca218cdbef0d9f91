/*
 * Checks the built city itself: open ground at the named places, clear roads and pavements, paths
 * for walkers, and detail that comes and goes by sector. Most tests only question physics,
 * navigation or scene objects after a start, while the sector test runs the hero and the last one
 * compares two whole runs. Each test calls Start itself, as nothing exists to question before it.
 */
#include "engine/app/inspection.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "game/player/player.h"
#include "sample/city/places.h"
#include "sample/kit/layers.h"
#include "tests/support/playthrough.h"

namespace sample {
namespace {

using namespace engine;

using CityTest = test::Playthrough;

TEST_F(CityTest, NamedPlacesAreOnOpenGround) {
    Start();
    using namespace places;
    for (const Spot& spot : {kStart, kLowWall.Approach, kHighWall.Approach, kTowerFoot, kTowerRoof, kRopeSpot, kDrop,
                             kQuay, kPark, kCarPark, kGangCorner, kHelipad, kRunway, WeaponSpot(11), PickUpSpot(11),
                             KerbsideParking(4), ParkingBay(27)}) {
        // Names the failing place by its coordinates, as the loop has nothing else to tell the
        // spots apart.
        SCOPED_TRACE(fmt::format("at {}, {}", spot.Position.x, spot.Position.z));
        // Cast from far above, the ray stops at the highest scenery. A roof or prop over the spot
        // would put the hit above the spot's own height and fail the check.
        const auto ground = Physics::CastRay(spot.Position.WithY(200), Vec3::Down(), kInfinity, layers::kScenery);
        ASSERT_TRUE(ground);
        EXPECT_NEAR(ground->Point.y, spot.Position.y, 0.01f);
    }
}

TEST_F(CityTest, NothingStandsOnTheRoadsOrTheWalkingLines) {
    Start();
    for (const auto& [points, links] : {street_plan::Roads(), street_plan::Pavements()}) {
        for (const auto& [from, to] : links) {
            const Vec3 way = points[to] - points[from];
            // Lifted by 1 with a radius of 0.7, the sphere sweeps heights from 0.3 to 1.7 above
            // the line, so it clears the ground and low kerbs but meets whatever would block a
            // walker.
            const auto hit = Physics::CastSphere(points[from] + Vec3::Up(), 0.7f, way, way.Length(), layers::kScenery);
            EXPECT_FALSE(hit) << hit->Collider->Host().Path();
        }
    }
}

TEST_F(CityTest, PathsLeadAcrossTheCityAndDownTheSlipway) {
    Start();
    NavMap& map = The<NavSurface>().Map();
    for (const Vec3 goal :
         {places::kGangCorner.Position, street_plan::JunctionCentre(2, 3), places::kRampTop.Ahead(20).WithY(-3)}) {
        const NavPath path = map.FindPath(places::kStart.Position, goal);
        // An empty path has no last corner to read, so the test has to stop here.
        ASSERT_FALSE(path.IsEmpty());
        EXPECT_LT(Distance(path.Corners().back().Flat(), goal.Flat()), 1);
    }
}

TEST_F(CityTest, RunningOverASectorsEdgeShowsTheNextRowAndHidesTheLast) {
    Start();
    const Object& ahead = *FindObject("City")->FindChild("Blocks/BlockE4/Details");
    const Object& behind = *FindObject("City")->FindChild("Waterfront/Promenade4/Details");
    Object& hero = The<game::Player>().Host();
    // A leap counts as speed, which adds the sectors ahead of it; so the last one goes south.
    for (const float z : {-90.0f, -110.0f}) {
        hero.SetPosition({12, places::kPavement, z});
        Wait(4);
    }
    // The starting state is the reverse of the expected one, so the change below can only come
    // from the run.
    EXPECT_FALSE(ahead.IsActive());
    EXPECT_TRUE(behind.IsActive());

    KeyDown(Key::W);
    // The wait follows the camera's position, not the hero's, across z = -100.
    ASSERT_TRUE(WaitUntil([] { return Camera::Main()->Host().Position().z > -100; }));
    EXPECT_TRUE(WaitUntil([&] { return ahead.IsActive() && !behind.IsActive(); }, 2));
}

TEST_F(CityTest, DrawingKeepsToItsBudgetAndLeavesTheRunAlone) {
    // Both runs take the same steps for the same time and differ only in the capture, so equal
    // hashes show that drawing moves nothing.
    const auto play = [this](bool drawn) {
        Start();
        Wait(2);
        if (drawn) Graphics::Capture(320, 180);
        Wait(1);
        return HashOfPoses();
    };
    // The undrawn run goes first, so that the frame statistics read below belong to the drawn one.
    // More than 30 draw calls rules out an empty picture.
    const auto unseen = play(false);
    EXPECT_EQ(play(true), unseen);
    EXPECT_THAT(Graphics::LastFrame().DrawCalls, testing::AllOf(testing::Gt(30), testing::Le(300)));
}

}  // namespace
}  // namespace sample
