/*
 * Rides the two-wheelers through keys and on-screen pedals, from getting on beside a parking bay
 * to getting off or being thrown. GetOnAt does the common opening: it finds the vehicle, seats the
 * hero and moves both to the runway, where there is room to gather speed. The tests then hold a
 * control, wait for a speed or a state, and check the vehicle and the hero. Controls stay down
 * until they are released, so the order of presses and releases is part of what is tested.
 */
#include "engine/physics/colliders.h"
#include "game/camera_input/controls/controls.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/bikes/bike_controller.h"
#include "game/vehicles/bikes/drivable_motorcycle.h"
#include "game/vehicles/bikes/motorcycle_controller.h"
#include "game/vehicles/vehicle_status.h"
#include "sample/city/places.h"
#include "sample/vehicles/two_wheelers.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

/// The roll of an object, in -180..180 degrees.
float Roll(const Object& object) {
    // Folding the angle round zero lets a lean be compared by sign: 350 degrees becomes -10, while
    // 10 stays 10.
    return DeltaAngle(0, object.Rotation().EulerAngles().z);
}

// Fixture for the rides, with traffic switched off as a whole so that no car gets in the way.
class Riding : public CityPlay {
protected:
    void SetUp() override {
        Start();
        // A scene without a traffic manager is accepted and simply skipped.
        if (const auto traffic = FindInScenes<TrafficManager>()) traffic->Host().SetActive(false);
        Wait(0.5f);
    }

    static PlayerInteractionsManager& Manager() { return The<PlayerInteractionsManager>(); }

    /// From beside it in its bay, by the key, and then onto the runway.
    template <class Kind>
    Ref<Kind> GetOnAt(int bay, const sample::Spot& spot, const std::string& shot) {
        // Uses EXPECT with a plain return, since ASSERT cannot stand in a function that returns a
        // value. Callers must therefore check the result for null before using it.
        const Ref<Kind> vehicle = Nearest<Kind>(places::ParkingBay(bay).Position);
        EXPECT_TRUE(vehicle);
        if (!vehicle) return nullptr;
        // The offset is in the vehicle's own space, 1.6 to its side and 0.5 behind its origin, so
        // it holds whichever way the vehicle is parked.
        Manager().TeleportPlayerToPosition(vehicle->Host().PointToWorld({1.6f, 0, -0.5f}));
        EXPECT_TRUE(WaitUntil([] { return IsShown("GetInButton"); }, 2));
        Press(Key::E);
        EXPECT_TRUE(WaitUntil([] { return Manager().inVehicle; }, 7));
        // Being in the vehicle comes before being able to leave it. Waiting for the second as well
        // means a test can press E later and have it count.
        EXPECT_TRUE(WaitUntil([] { return IsShown("GetOutButton") && Manager().IsPossibleGetOut(); }, 8));
        Screenshot(shot);
        // Set down from slightly above the ground, with a second to settle before anyone drives.
        vehicle->Host().SetPose(spot.Position + Vec3::Up() * 0.3f, spot.Rotation());
        Wait(1);
        return vehicle;
    }

    /// A wall of a building's layer across the way ahead.
    static Object& WallAhead(const sample::Spot& spot, float metres) {
        // The box is 3 high and centred 1.5 up, so it stands on the spot's level, and its 12 of
        // width lies across the heading. The caller destroys it.
        Object& wall = Object::Create("TestWall");
        wall.SetPose(spot.Ahead(metres) + Vec3::Up() * 1.5f, spot.Rotation());
        wall.SetLayer(Layers::Index("SimpleStaticObject"));
        wall.Add<BoxCollider>().SetSize({12, 3, 1});
        return wall;
    }
};

TEST_F(Riding, TheMotorcycleLeansIntoATurnStandsUpAtRestAndAWallThrowsTheRiderOff) {
    const Ref<DrivableMotorcycle> moto =
        GetOnAt<DrivableMotorcycle>(sample::kMotorcycleBay, places::kRunway, "riding-moto-on");
    ASSERT_TRUE(moto);
    const Object& body = moto->Host();

    KeyDown(Key::W);
    // The turn is made at speed, so that there is a lean to see.
    ASSERT_TRUE(WaitUntil([&] { return moto->Speed() > 50; }, 10));
    KeyDown(Key::D);
    Wait(0.8f);
    Screenshot("riding-moto-lean");
    // A lean to the right is a negative roll here, so -8 is the least lean accepted.
    EXPECT_LT(Roll(body), -8) << "a turn to the right leans it to the right";
    KeyUp(Key::D);
    KeyUp(Key::W);

    KeyDown(Key::S);
    // The absolute value also covers rolling backwards, which holding S can lead to.
    ASSERT_TRUE(WaitUntil([&] { return std::abs(moto->Speed()) < 1; }, 10));
    KeyUp(Key::S);
    Wait(1.5f);
    EXPECT_NEAR(Roll(body), 0, 1.5f) << "at rest it stands up";
    EXPECT_TRUE(Manager().inVehicle);

    // Taken from where the motorcycle came to rest, as the turn has left it facing another way
    // than the runway. The wall stands 80 ahead to leave room for speed.
    const sample::Spot heading{body.Position(), body.Rotation().EulerAngles().y};
    Object& wall = WallAhead(heading, 80);
    KeyDown(Key::W);
    // No key for getting off is pressed, so leaving the vehicle can be put down to the crash.
    ASSERT_TRUE(WaitUntil([] { return !Manager().inVehicle; }, 15));
    KeyUp(Key::W);
    Screenshot("riding-moto-thrown");
    EXPECT_TRUE(Hero().CurrentRagdoll()) << "the rider flies off as a ragdoll";
    EXPECT_FALSE(Hero().Host().Parent());
    wall.Destroy();
    // Time for the ragdoll to end and the hero's own model to come back.
    Wait(6);
    EXPECT_TRUE(Hero().rootModel->IsActive());
}

TEST_F(Riding, OnTheBicycleJumpCostsStaminaAndHops) {
    const Ref<DrivableBike> bike = GetOnAt<DrivableBike>(sample::kBicycleBay, places::kRunway, "riding-bike-on");
    ASSERT_TRUE(bike);
    KeyDown(Key::W);
    ASSERT_TRUE(WaitUntil([&] { return bike->Speed() > 10; }, 8));
    Screenshot("riding-bike-pedal");
    CharacterStat& stamina = Hero().stats.stamina;
    const float before = stamina.Current;
    const float ground = bike->Host().Position().y;
    float highest = ground;
    float least = before;
    Press(Key::Space);
    // Follows the hop for 30 * 0.02 = 0.6 seconds and keeps the extremes, because a single reading
    // at the end could miss both the peak and the dip in stamina.
    for (int step = 0; step < 30; ++step) {
        Wait(0.02f);
        highest = std::max(highest, bike->Host().Position().y);
        least = std::min(least, stamina.Current);
    }
    KeyUp(Key::W);
    Screenshot("riding-bike-hop");
    EXPECT_GT(highest - ground, 0.25f) << "it hops";
    // The body regenerates stamina in the same steps.
    EXPECT_LT(least, before - BikeController::StaminaPerJump / 2) << "and the hop costs stamina";

    stamina.Set(0);
    KeyDown(Key::W);
    // Kept short, so that little stamina can come back before the motor is read with W still held.
    Wait(0.1f);
    EXPECT_EQ(bike->controller.As<BikeController>()->MotorInput(), 0) << "too tired to pedal";
    KeyUp(Key::W);

    Press(Key::E);
    ASSERT_TRUE(WaitUntil([] { return !Manager().inVehicle; }, 4));
    Wait(1.5f);
    EXPECT_FALSE(Hero().Host().Parent());
    EXPECT_TRUE(Hero().rootModel->IsActive());
}

TEST_F(Riding, TheBicyclesPedalsOnTheScreenDriveAndBrakeItAndLetGoWhenTheRiderGetsOff) {
    const Ref<DrivableBike> bike = GetOnAt<DrivableBike>(sample::kBicycleBay, places::kRunway, "riding-bike-on");
    ASSERT_TRUE(bike);
    Touch(0, CentreOf("Bike/Throttle"));
    EXPECT_TRUE(WaitUntil([&] { return bike->Speed() > 10; }, 8));
    Screenshot("riding-bike-pedals");
    // The finger has to leave one pedal before the same finger can press the other.
    Lift(0);
    Touch(0, CentreOf("Bike/Brake"));
    EXPECT_TRUE(WaitUntil([&] { return std::abs(bike->Speed()) < 1; }, 8));
    Lift(0);

    // Still pedalling as the rider gets off: the hidden pedal never sees its finger go up.
    Touch(0, CentreOf("Bike/Throttle"));
    Wait(0.3f);
    Press(Key::E);
    ASSERT_TRUE(WaitUntil([] { return !Manager().inVehicle; }, 4));
    Wait(1.5f);
    // Read while the finger is still down, since lifting it first would hide an axis left behind
    // by the pedal.
    EXPECT_EQ(Controls::GetAxis("Vertical"), 0) << "the hero does not walk off on the pedal";
    Lift(0);
}

}  // namespace
}  // namespace test
