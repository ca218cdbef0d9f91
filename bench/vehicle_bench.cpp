// What each kind of vehicle that is not a car costs a physics step while the hero drives it: the frames of the game
// with the hero at the wheel, throttle open, against the same frames with the hero on foot beside it.
#include <algorithm>

#include "bench/figures.h"
#include "engine/app/app.h"
#include "engine/input/input_feed.h"
#include "engine/reflect/enum.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/services/remote_config_control.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "sample/city/places.h"
#include "sample/vehicles/aircraft.h"
#include "sample/vehicles/two_wheelers.h"

namespace bench {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

constexpr int kFrames = 240;
constexpr int kRounds = 3;
constexpr float kNear = 12;  ///< metres from its place within which a parked vehicle is found

struct Kind {
    VehicleType Type;
    Vec3 Place;  ///< where it is parked
    float Lane;  ///< metres right of the runway's middle where it is driven, each in its own lane
    Key Throttle;
};

const Kind kKinds[] = {
    {VehicleType::Motorbike, places::ParkingBay(sample::kMotorcycleBay).Position, -12, Key::W},
    {VehicleType::Bicycle, places::ParkingBay(sample::kBicycleBay).Position, -8, Key::W},
    {VehicleType::Tank, places::kRunway.Position + Vec3{-30, 0, 0}, -3, Key::W},
    {VehicleType::Copter, places::kHelipad.Position, 3, Key::Space},
    {VehicleType::Aircraft, sample::PlaneSpot(sample::Plane::Throttled).Position, -10, Key::W},
    {VehicleType::Mech, places::kRunway.Position + Vec3{-50, 0, 6}, 9, Key::W},
};

class Garage {
public:
    Garage() : app_(Options()) {
        AsAReturningPlayer();
        app_.LoadFirstScene();
        app_.RunFrame();
        RemoteConfigControl::Instance()->fullads_enable = 0;
        TrafficManager::Instance()->EnableTrafficSpawn(false);
        Hero().Immortal = true;
        Play(60);
    }

    /// Microseconds a step that driving one costs.
    double StepCost(const Kind& kind) {
        Interactions().TeleportPlayerToPosition(kind.Place + Vec3{0, 0, -8});
        Ref<DrivableVehicle> vehicle;
        for (int wait = 0; wait < 10 && !vehicle; ++wait) {
            Play(60);
            vehicle = Find(kind);
        }
        if (!vehicle) throw Error("no {} stands at its place", EnumName(kind.Type));
        // Driven down the runway, where it meets nothing.
        const Vec3 start = places::kRunway.Ahead(40) + Vec3::Right() * kind.Lane + Vec3::Up() * 0.3f;
        const auto park = [&] {
            vehicle->Host().SetPose(start, places::kRunway.Rotation());
            vehicle->MainRigidbody()->SetVelocity({});
        };
        park();
        Interactions().TeleportPlayerToPosition(start + Vec3::Left() * 4);
        Play(120);
        double best = 1e9;
        for (int round = 0; round < kRounds; ++round) {
            const double onFoot = MedianStep();
            Interactions().InstantEnterVehicle(vehicle, false);
            InputFeed::SetKey(kind.Throttle, true);
            Play(30);
            const double driving = MedianStep();
            InputFeed::ReleaseAll();
            Interactions().InstantExitVehicle(false);
            park();
            Play(120);
            best = std::min(best, driving - onFoot);
        }
        return std::max(0.0, best) * 1e6;
    }

private:
    static AppOptions Options() {
        const char* const arguments[] = {"uptown-bench", "--headless", "--scene=Game", "--seed=1"};
        AppOptions options = *AppOptions::Parse("Uptown", std::size(arguments), arguments);
        options.DataFolder = FreshDataFolder("vehicles");
        return options;
    }

    static PlayerInteractionsManager& Interactions() { return *PlayerInteractionsManager::Instance(); }
    static Player& Hero() { return *Interactions().Player(); }

    static Ref<DrivableVehicle> Find(const Kind& kind) {
        Ref<DrivableVehicle> nearest;
        for (const Ref<DrivableVehicle>& each : FindAllInScenes<DrivableVehicle>()) {
            if (each->GetVehicleType() != kind.Type || Distance(each->Host().Position(), kind.Place) > kNear) continue;
            if (!nearest ||
                Distance(each->Host().Position(), kind.Place) < Distance(nearest->Host().Position(), kind.Place)) {
                nearest = each;
            }
        }
        return nearest;
    }

    void Play(int frames) {
        for (; frames > 0; --frames) app_.RunFrame();
    }

    /// Seconds a physics step, the median of frames.
    double MedianStep() {
        std::vector<double> seconds;
        const int64_t firstStep = Time::StepCount();
        for (int frame = 0; frame < kFrames; ++frame) seconds.push_back(SecondsOf([&] { app_.RunFrame(); }));
        const double steps = static_cast<double>(Time::StepCount() - firstStep);
        std::nth_element(seconds.begin(), seconds.begin() + kFrames / 2, seconds.end());
        return seconds[kFrames / 2] * kFrames / steps;
    }

    App app_;
};

Figures Measure() {
    Garage garage;
    double worst = 0;
    for (const Kind& kind : kKinds) worst = std::max(worst, garage.StepCost(kind));
    return {{"vehicle_step_us", worst}};
}

const Measurement kVehicles({"vehicle_step_us"}, Measure);

}  // namespace
}  // namespace bench
