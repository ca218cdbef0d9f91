/*
 * Flies the sample city's two kinds of plane as a player would, by keys, slider and on-screen
 * stick, and checks the camera, the speed limits and the state left behind after getting out. The
 * fixture brings the hero to the runway and finds the throttled plane there. TakeOff holds the
 * shared sequence of boarding, gathering speed and climbing, and takes the controls as functions,
 * so that keys and touch run through the same steps.
 */
#include "sample/vehicles/aircraft.h"

#include "engine/ui/slider.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/camera_input/modes/camera_mode.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/aircraft/aircraft_control_panel.h"
#include "game/vehicles/aircraft/aircraft_controller.h"
#include "game/vehicles/aircraft/drivable_aircraft.h"
#include "game/vehicles/aircraft/old_aircraft_controller.h"
#include "sample/city/places.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

class Aircraft : public CityPlay {
protected:
    void SetUp() override {
        Start();
        // Turned off before the first wait, so that traffic does not spawn during the flights.
        if (const auto traffic = FindInScenes<TrafficManager>()) traffic->EnableTrafficSpawn(false);
        Wait(0.5f);
        Manager().TeleportPlayerToPosition(places::kRunway.Ahead(-4));
        // Both planes have to be in the scene before the nearest one is picked, or the search
        // could settle on the wrong plane. If they do not appear, this fails SetUp and the test
        // body does not run.
        ASSERT_TRUE(WaitUntil([] { return FindAllInScenes<DrivableAircraft>().size() >= 2; }, 5));
        plane_ = Nearest<DrivableAircraft>(sample::PlaneSpot(sample::Plane::Throttled).Position);
    }

    static PlayerInteractionsManager& Manager() { return The<PlayerInteractionsManager>(); }
    static Object& Camera() { return The<CameraManager>().Host(); }
    float Height() const { return plane_->Host().Position().y; }
    float Speed() const { return plane_->MainRigidbody()->Velocity().Length(); }

    /// Boards the throttled plane with E beside it, opens the throttle, and once it is past the speed at which its
    /// wings hold it, pulls up until it has climbed 15 m; tells whether it did.
    [[nodiscard]] bool TakeOff(const std::function<void()>& openThrottle, const std::function<void(bool)>& pullUp) {
        // The offset is in the plane's own space, so the hero ends up at the same place beside it
        // whichever way it points.
        Manager().TeleportPlayerToPosition(plane_->Host().PointToWorld({-1.6f, 0, -0.2f}));
        if (!WaitUntil([] { return IsShown("GetInButton"); }, 3)) return false;
        Press(Key::E);
        if (!WaitUntil([] { return Manager().inVehicle; }, 8)) return false;
        Wait(1);
        // Taken once the hero is aboard and a second has passed; both the check that the plane is
        // still on its wheels and the climb of 15 m are measured from this height.
        const float ground = Height();
        openThrottle();
        const bool fast = WaitUntil([&] { return Speed() > AircraftController::Lift(1000) * 3 + 2; }, 25);
        EXPECT_TRUE(fast) << "it gathers speed along the runway: " << Speed() << " m/s";
        EXPECT_LT(Height(), ground + 1) << "still on its wheels";
        pullUp(true);
        const bool flies = WaitUntil([&] { return Height() > ground + 15; }, 12);
        // Released whether or not the plane climbed, so that no key or finger stays down after a
        // failure.
        pullUp(false);
        Screenshot("plane-taken-off");
        return fast && flies;
    }

    Ref<DrivableAircraft> plane_;
};

TEST_F(Aircraft, TheCameraTakesTheSeatAndThePlaneTakesOffAtSpeedAndNeverPassesItsTopSpeed) {
    // Boards step by step instead of calling TakeOff, because the speed has to be sampled inside
    // the wait conditions all through the flight.
    Manager().TeleportPlayerToPosition(plane_->Host().PointToWorld({-1.6f, 0, -0.2f}));
    ASSERT_TRUE(WaitUntil([] { return IsShown("GetInButton"); }, 3));
    Press(Key::E);
    ASSERT_TRUE(WaitUntil([] { return Manager().inVehicle; }, 8));
    Wait(2);
    Screenshot("plane-seat");
    EXPECT_LT(Distance(Camera().Position(), plane_->CameraPos->Position()), 0.5f) << "the camera sits in the cockpit";
    const AircraftController& pilot = *plane_->controller.As<AircraftController>();
    const float ground = Height();

    SlideTheThrottleOpen();
    float fastest = 0;
    const auto speed = [&] { return plane_->MainRigidbody()->Velocity().Length(); };
    ASSERT_TRUE(WaitUntil(
        [&] {
            fastest = std::max(fastest, speed());
            return speed() > AircraftController::Lift(1000) * 3 + 2;
        },
        25))
        << "it gathers speed along the runway " << pilot.Thrust() << " " << speed() << " " << fastest;
    EXPECT_LT(Height(), ground + 1) << "still on its wheels";
    KeyDown(Key::W);
    const bool flies = WaitUntil(
        [&] {
            fastest = std::max(fastest, speed());
            return Height() > ground + 15;
        },
        12);
    KeyUp(Key::W);
    Screenshot("plane-flying");
    ASSERT_TRUE(flies) << "pulled up past take-off speed, it flies";
    // The condition is never true, so the wait runs its full four seconds and serves to go on
    // sampling the top speed in the air.
    EXPECT_TRUE(WaitUntil(
                    [&] {
                        fastest = std::max(fastest, speed());
                        return false;
                    },
                    4) == false);
    EXPECT_LE(fastest, pilot.MaxSpeed() + 0.05f) << "never above its top speed";

    // Getting out in mid-air is part of the test: the hero leaves a plane that has climbed more
    // than 15 m.
    Press(Key::E);
    ASSERT_TRUE(WaitUntil([] { return !Manager().inVehicle; }, 6));
    Wait(1);
    Screenshot("plane-left");
    EXPECT_TRUE(The<CameraManager>().IsEnabled());
    EXPECT_EQ(The<CameraManager>().GetCurrentCameraMode()->Kind(), Modes::Type::ThirdPerson)
        << "the normal camera is back";
    // Together with the seat check above, this shows that the camera has let go of the cockpit.
    EXPECT_GT(Distance(Camera().Position(), plane_->CameraPos->Position()), 1);
    EXPECT_TRUE(WaitUntil([] { return Hero().rootModel->IsActive(); }, 10));
}

TEST_F(Aircraft, TheSimplePlaneLeavesItsThrottleAndItsGravityAsItFoundThem) {
    const Ref<DrivableAircraft> glider = Nearest<DrivableAircraft>(sample::PlaneSpot(sample::Plane::Simple).Position);
    ASSERT_NE(glider, plane_);
    std::vector<float> topSpeeds;
    // Three boardings, because a change that is not undone on leaving would add up: the first and
    // last top speeds are compared at the end.
    for (int boarding = 0; boarding < 3; ++boarding) {
        Manager().TeleportPlayerToPosition(glider->Host().PointToWorld({-1.6f, 0, -0.2f}));
        ASSERT_TRUE(WaitUntil([] { return IsShown("GetInButton"); }, 3));
        Press(Key::E);
        ASSERT_TRUE(WaitUntil([] { return Manager().inVehicle; }, 8));
        Wait(1);
        topSpeeds.push_back(glider->controller.As<OldAircraftController>()->MaxSpeed());
        // Gravity is off while the hero is aboard and has to be back once the hero is out.
        EXPECT_FALSE(glider->MainRigidbody()->UsesGravity()) << "it flies on its push";
        ASSERT_TRUE(WaitUntil([] { return IsShown("GetOutButton"); }, 6));
        Press(Key::E);
        ASSERT_TRUE(WaitUntil([] { return !Manager().inVehicle; }, 6));
        Wait(1);
        EXPECT_TRUE(glider->MainRigidbody()->UsesGravity());
        EXPECT_FLOAT_EQ(AircraftControlPanel::Instance()->AircraftSpeedSlider->Maximum(), 1)
            << "the slider's range is as it was";
        // The plane has moved under its own push, so it is put back at its spot and stopped; the
        // next boarding then starts from the same conditions.
        glider->Host().SetPose(sample::PlaneSpot(sample::Plane::Simple).Position, places::kRunway.Rotation());
        glider->MainRigidbody()->SetVelocity({});
        Wait(2);
    }
    EXPECT_EQ(topSpeeds[0], topSpeeds[2]) << "the top speed does not grow with each boarding";
}

TEST_F(Aircraft, KeysAloneOpenAndCloseTheThrottleAndPullThePlaneUp) {
    ASSERT_TRUE(TakeOff([this] { Press(Key::Space); }, [](bool held) { held ? KeyDown(Key::W) : KeyUp(Key::W); }));
    const Slider& throttle = *AircraftControlPanel::Instance()->AircraftSpeedSlider;
    EXPECT_EQ(throttle.Value(), 1) << "Space opens it fully";
    Press(Key::C);
    EXPECT_EQ(throttle.Value(), 0) << "and C closes it";
    // The slider drops to 0 at once, while the thrust is given a second to die down.
    Wait(1);
    EXPECT_LT(plane_->controller.As<AircraftController>()->Thrust(), 0.1f);
}

TEST_F(Aircraft, TheStickOnTheScreenPullsThePlaneUp) {
    const auto openThrottle = [this] {
        // Finger 0 taps near the right end of the throttle and is lifted again before finger 1
        // takes the stick.
        Touch(0, ScreenRectOf("AircraftThrottle").PointAt({0.99f, 0.5f}));
        Wait(0.1f);
        Lift(0);
    };
    const auto pullUp = [this](bool held) {
        const Vec2 stick = CentreOf("Aircraft/MoveStick/Base");
        if (!held) return Lift(1);
        // The finger first lands on the middle of the stick and moves 60 along y a moment later,
        // so that the game sees a drag that began on the stick.
        Touch(1, stick);
        Wait(0.05f);
        Touch(1, stick + Vec2{0, 60});
    };
    ASSERT_TRUE(TakeOff(openThrottle, pullUp));
}

}  // namespace
}  // namespace test
