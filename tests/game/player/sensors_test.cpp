/*
 * Places blocks of ground, water and wall around a sensor, moves the sensor about and checks what
 * it reports. The surface sensor needs simulated time after each move, while the climbing sensors
 * take one reading for each CheckWall call. Some results depend on earlier readings, so the order
 * of the moves matters.
 */
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "game/actors/sensors/surface_sensor.h"
#include "game/player/sensors/climbing_sensors.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

// The index of "Water" in the names that the fixture sets; the two must agree.
constexpr int kWater = 1;

class SensorsTest : public test::EngineTest {
protected:
    SensorsTest() { engine::Layers::SetNames({"Default", "Water"}); }

    /// A box that hangs below its object, as water does below its surface.
    static Object& AddBlock(Vec3 top, Vec3 size, int layer = 0) {
        auto& box = Make<engine::BoxCollider>();
        box.SetSize(size);
        // The box's centre is lowered by half its height, so the given top is its surface. A top
        // of -1 with a height of 5 fills -6 to -1.
        box.SetCenter(Vec3::Down() * (size.y / 2));
        // Water is a trigger, so bodies can be inside it, while ground stays solid.
        box.SetTrigger(layer == kWater);
        box.Host().SetLayer(layer);
        box.Host().SetPosition(top);
        return box.Host();
    }

    static SurfaceSensor& AddSurfaceSensor() {
        auto& sensor = Make<SurfaceSensor>();
        sensor.SurfaceLayerMask = LayerMask::All();
        // A kinematic body stays where a test puts it, and the trigger sphere overlaps blocks
        // without pushing against them.
        sensor.Host().Add<engine::Body>().SetKinematic(true);
        sensor.Host().Add<engine::SphereCollider>().SetTrigger(true);
        return sensor;
    }

    // Moving alone does not refresh the readings. The tenth of a second gives physics time to
    // report what the sensor now touches.
    static void Visit(const Component& sensor, Vec3 place) {
        sensor.Host().SetPosition(place);
        RunSeconds(0.1f);
    }
};

TEST_F(SensorsTest, FromAPierItSeesTheHighestGroundAndTheWaterAndInOverlappingWaterItStaysWet) {
    // The two waters span x from -5 to 5 and from 3 to 13, so they overlap between 3 and 5. Of the
    // two plates, with tops at 0 and -0.5, the higher one must be reported.
    AddBlock({0, -1, 0}, {10, 5, 10}, kWater);
    AddBlock({8, -1, 0}, {10, 5, 10}, kWater);
    AddBlock({0, 0, 0}, {1, 0.1f, 1});
    AddBlock({0, -0.5f, 0}, {1, 0.1f, 1});
    const SurfaceSensor& sensor = AddSurfaceSensor();

    Visit(sensor, {0, 1, 0});
    EXPECT_TRUE(sensor.AboveGround() && sensor.AboveWater() && !sensor.InWater());
    EXPECT_NEAR(sensor.CurrGroundSurfaceHeight(), 0, 1e-3);
    EXPECT_NEAR(sensor.CurrWaterSurfaceHeight(), -1, 1e-3);

    // x = 2 lies in the first water, 4 in both and 10 in the second alone. Leaving the first on
    // the way to 10 must not count as leaving the water.
    for (const float x : {2.0f, 4.0f, 10.0f}) {
        Visit(sensor, {x, -2, 0});
        EXPECT_TRUE(sensor.InWater() && !sensor.AboveWater()) << "at " << x;
    }
    Visit(sensor, {30, -2, 0});
    EXPECT_FALSE(sensor.InWater());
}

TEST_F(SensorsTest, ABodyThatWasSwitchedOffInWaterComesBackDryOnLand) {
    AddBlock({}, {10, 5, 10}, kWater);
    const SurfaceSensor& sensor = AddSurfaceSensor();
    Visit(sensor, {0, -2, 0});
    ASSERT_TRUE(sensor.InWater());

    // The move to land happens while the object is off, so the wet state from before must not
    // outlive the switch.
    sensor.Host().SetActive(false);
    Visit(sensor, {30, 0, 0});
    sensor.Host().SetActive(true);
    RunSeconds(0.1f);
    EXPECT_FALSE(sensor.InWater());
}

TEST_F(SensorsTest, ALostWallIsReportedForTenMoreReadingsEachTimeAndNotAtAllAfterAJumpOff) {
    // The wall reaches up to y = 5. With the body at 4.5 the bottom point is still in front of it
    // and the top point, at 5.5, is above it.
    AddBlock({0, 5, 1}, {4, 10, 1});
    auto& sensors = Make<ClimbingSensors>();
    Object& body = sensors.Host();
    sensors.playerTransform = sensors.BottomPoint = body;
    sensors.TopPoint = body.CreateChild("Top", Vec3::Up());
    sensors.HookLayerMask = LayerMask::All();
    ASSERT_TRUE(sensors.CheckWall().HasWall);

    body.SetPosition({0, 4.5f, 0});
    // Five readings use up part of the grace. Finding the wall again must restore all of it, or
    // the count below would fall short of 10.
    for (int reading = 0; reading < 5; ++reading) sensors.CheckWall();
    body.SetPosition({});
    ASSERT_TRUE(sensors.CheckWall().HasWall);

    body.SetPosition({0, 4.5f, 0});
    // The limit of 100 ends the loop even if the wall is never reported lost.
    int graced = 0;
    while (graced < 100 && sensors.CheckWall().HasWall) ++graced;
    EXPECT_EQ(graced, 10);
    EXPECT_TRUE(sensors.CheckWall().ShouldClimbToTop);

    body.SetPosition({});
    // The body is back in front of the wall, so only the jump-off silences the sensors: still at
    // 0.9 seconds, no longer at 1.1.
    sensors.DisableSensorsForJumpOffTheWall();
    RunSeconds(0.9f);
    EXPECT_FALSE(sensors.CheckWall().HasWall);
    RunSeconds(0.2f);
    EXPECT_TRUE(sensors.CheckWall().HasWall);
}

}  // namespace
}  // namespace game
