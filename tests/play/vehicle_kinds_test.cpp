// What every kind of vehicle that is not a car has in common: it burns and leaves a wreck, and boarding it again and
// again changes nothing.
#include "game/core/pools/pool_manager.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/aircraft/aircraft_controller.h"
#include "game/vehicles/aircraft/old_aircraft_controller.h"
#include "game/vehicles/bikes/bike_controller.h"
#include "game/vehicles/bikes/motorcycle_controller.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/tanks/tank_controller.h"
#include "game/vehicles/vehicle_status.h"
#include "sample/city/places.h"
#include "sample/vehicles/aircraft.h"
#include "sample/vehicles/two_wheelers.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

// One row of the table below and the parameter of a test. The three fields after the name feed the
// search for the vehicle, the step to its door and the time limits in Board().
struct Kind {
    const char* Name;
    Vec3 Place;      ///< where it stands
    Vec3 Door;       ///< where the hero stands to get in, in its own space
    float Boarding;  ///< seconds from the key to the way out
};

// GoogleTest finds this overload by its argument's namespace and prints the name in failure
// messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.Name;
}

// Near() takes the first vehicle less than 3 units from Place, so two places must lie well apart:
// Bigfoot and Spider share an x and differ by 18 in z. The names end up in test names, so they
// must be unique and hold no spaces or dashes.
const Kind kKinds[] = {
    {"Motorcycle", places::ParkingBay(sample::kMotorcycleBay).Position, {1.6f, 0, -0.5f}, 4},
    {"Bicycle", places::ParkingBay(sample::kBicycleBay).Position, {1.6f, 0, -0.5f}, 4},
    {"Tank", places::kRunway.Position + Vec3{-30, 0, 0}, {-3, 0, 0}, 3},
    {"Helicopter", places::kHelipad.Position, {-1.9f, 0, 0}, 9},
    {"Plane", sample::PlaneSpot(sample::Plane::Throttled).Position, {-1.6f, 0, -0.2f}, 8},
    {"Glider", sample::PlaneSpot(sample::Plane::Simple).Position, {-1.6f, 0, -0.2f}, 8},
    {"Bigfoot", places::kRunway.Position + Vec3{-50, 0, 6}, {2.2f, 0, 0}, 4},
    {"Spider", places::kRunway.Position + Vec3{-50, 0, 24}, {2.4f, 0, 0}, 4},
};

class VehicleKinds : public CityPlay, public testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        Start();
        // A traffic vehicle that stopped near the place could be taken by Near() for the one under
        // test.
        if (const auto traffic = FindInScenes<TrafficManager>()) traffic->EnableTrafficSpawn(false);
        Wait(0.5f);
        Manager().TeleportPlayerToPosition(GetParam().Place + Vec3{0, 0, -12});
        // Polled for up to 5 seconds, so the vehicle need not be there yet when the hero arrives.
        ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Near()); }, 5));
        vehicle_ = Near();
        // Taken once, before any ride. Board() puts the vehicle back here each time, and the
        // search for the wreck measures from here.
        spot_ = vehicle_->Host().Position();
        heading_ = vehicle_->Host().Rotation();
    }

    // Null while no vehicle is close enough, which SetUp() uses as its sign to go on waiting.
    static Ref<DrivableVehicle> Near() {
        for (const Ref<DrivableVehicle>& each : FindAllInScenes<DrivableVehicle>()) {
            if (Distance(each->Host().Position(), GetParam().Place) < 3) return each;
        }
        return nullptr;
    }

    static PlayerInteractionsManager& Manager() { return The<PlayerInteractionsManager>(); }

    /// Its top speed as its controller sees it, in its controller's own units.
    float TopSpeed() const {
        // Ask only while the hero is seated. Leave() waits until the controller is gone, and
        // without one this falls through to the vehicle's own MaxSpeed, which is a different
        // figure to compare with.
        const Ref<VehicleController> controller = vehicle_->controller;
        if (const auto moto = controller.As<MotorcycleController>()) return moto->MaxSpeed();
        if (const auto bike = controller.As<BikeController>()) return bike->MaxSpeed();
        if (const auto tank = controller.As<TankController>()) return tank->MaxSpeed;
        if (const auto plane = controller.As<AircraftController>()) return plane->MaxSpeed();
        if (const auto glider = controller.As<OldAircraftController>()) return glider->MaxSpeed();
        return vehicle_->MaxSpeed;
    }

    /// The pooled things in use that sit on the vehicle: a controller, a gun, the dust at its wheels.
    int PooledOnBoard() const {
        std::vector<Ref<Component>> inUse(4096);
        const int count = PoolManager::Instance()->GetItemInUse(std::span(inUse));
        // Only the first count entries are looked at, as the rest of the buffer is unused.
        return static_cast<int>(std::count_if(inUse.begin(), inUse.begin() + count, [this](const Ref<Component>& item) {
            return item && item->Host().IsUnder(vehicle_->Host());
        }));
    }

    // The hero must be on foot. A failed ASSERT returns from this method alone, so callers wrap it
    // in ASSERT_NO_FATAL_FAILURE to stop as well.
    void Board() {
        // Undoes any drift of the last ride, so that every boarding starts alike. This comes
        // before the door is worked out, because PointToWorld() uses the pose of the moment.
        vehicle_->Host().SetPose(spot_, heading_);
        vehicle_->MainRigidbody()->SetVelocity({});
        Manager().TeleportPlayerToPosition(vehicle_->Host().PointToWorld(GetParam().Door));
        // The result is kept and asserted after the screenshot, so a failure leaves a picture too.
        const bool offered = WaitUntil([] { return IsShown("GetInButton"); }, 8);
        Screenshot(std::string("kinds-offer-") + GetParam().Name);
        ASSERT_TRUE(offered) << vehicle_->IsAbleToEnter() << " "
                             << Distance(Hero().Host().Position(), vehicle_->Host().Position());
        Press(Key::E);
        // Boarding limits each of the two waits by itself: the helicopter may take 9 seconds to
        // count as entered and 9 more until it can be left.
        ASSERT_TRUE(WaitUntil([] { return Manager().inVehicle; }, GetParam().Boarding)) << "in";
        ASSERT_TRUE(
            WaitUntil([] { return IsShown("GetOutButton") && Manager().IsPossibleGetOut(); }, GetParam().Boarding))
            << "seated";
    }

    void Leave() {
        Press(Key::E);
        ASSERT_TRUE(WaitUntil([] { return !Manager().inVehicle; }, 4));
        // The flag clears before the exit is known to be complete, so the controller, the model
        // and the parent are awaited too. Counting pooled things sooner could include a controller
        // still on board.
        ASSERT_TRUE(WaitUntil(
            [this] { return !vehicle_->controller && Hero().rootModel->IsActive() && !Hero().Host().Parent(); }, 8))
            << "the hero stands outside and is seen again";
        Wait(0.5f);
    }

    Ref<DrivableVehicle> vehicle_;
    Vec3 spot_;
    Quat heading_;
};

TEST_P(VehicleKinds, ItSmokesBurnsExplodesAndLeavesAWreck) {
    using Smoke = VehicleStatus::SmokeState;
    VehicleStatus& status = *vehicle_->GetVehicleStatus();
    // Each hit is worked out from the health of the moment, so that the given share is left. From
    // a full 100 the hits are 26, 20 and 34, leaving 74, 54 and 20.
    for (const auto& [share, smoke] : {std::pair{0.74f, Smoke::Low}, {0.54f, Smoke::Medium}, {0.2f, Smoke::Critical}}) {
        status.OnHit(DamageType::Bullet, Hero(), status.Health.Current - status.Health.Max * share,
                     vehicle_->Host().Position(), {}, 0);
        EXPECT_EQ(status.CurrentSmokeState(), smoke) << share;
    }
    EXPECT_TRUE(status.IsBurning());
    Wait(0.5f);
    Screenshot(std::string("kinds-fire-") + GetParam().Name);
    // Reads the health afresh, so the hit matches what is left even if the fire has taken some.
    status.OnHit(DamageType::Bullet, Hero(), status.Health.Current, vehicle_->Host().Position(), {}, 0);
    ASSERT_TRUE(WaitUntil([this] { return !vehicle_->IsLive(); }, 15)) << "it explodes";
    bool wreck = false;
    for (const Ref<Body>& body : FindAllInScenes<Body>()) {
        // Measured from the parking spot and not from the vehicle, with 8 units of room for a
        // wreck that the blast has moved.
        wreck |= body->Host().Name().find("Wreck") != std::string::npos && Distance(body->Host().Position(), spot_) < 8;
    }
    Screenshot(std::string("kinds-wreck-") + GetParam().Name);
    EXPECT_TRUE(wreck) << "and leaves its wreck";
}

TEST_P(VehicleKinds, TwentyBoardingsLeaveItsTopSpeedAndThePoolsAsTheyWere) {
    ASSERT_NO_FATAL_FAILURE(Board());
    const float topSpeed = TopSpeed();
    const int riding = PooledOnBoard();
    ASSERT_NO_FATAL_FAILURE(Leave());
    // The baseline is taken after the first ride, not before it. Things that a first ride leaves
    // on board for good are accepted, while growth with later rides is not.
    const int parked = PooledOnBoard();
    // Starts at 2 because the boarding above was the first. One object left behind per ride would
    // make the last count 19 too high.
    for (int boarding = 2; boarding <= 20; ++boarding) {
        ASSERT_NO_FATAL_FAILURE(Board()) << boarding;
        EXPECT_FLOAT_EQ(TopSpeed(), topSpeed) << boarding;
        EXPECT_EQ(PooledOnBoard(), riding) << boarding;
        ASSERT_NO_FATAL_FAILURE(Leave()) << boarding;
    }
    EXPECT_EQ(PooledOnBoard(), parked) << "what a ride takes from the pools goes back";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, VehicleKinds, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace test
