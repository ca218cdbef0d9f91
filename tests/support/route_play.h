#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <set>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/services/ads.h"
#include "game/economy/shop/open_shop.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/quests/points/quest_points.h"
#include "game/vehicles/drivable_vehicle.h"
#include "sample/bosses/missions.h"
#include "sample/city/street_plan.h"
#include "sample/kit/layers.h"
#include "sample/levels/levels.h"
#include "tests/support/city_play.h"

namespace test {

/// A playthrough that finds its way as a player does: it reads where the hero and the goal are, and walks, drives or
/// flies there by holding the keys that a player would, never by moving anything itself.
class RoutePlay : public CityPlay {
protected:
    static constexpr float kWalkArrival = 1.2f;  ///< metres from a point of a walked route that count as there
    static constexpr float kDriveArrival = 6;
    static constexpr float kTwoWheelerSpeed = 22;  ///< km/h, at which a rider stays on
    static constexpr float kStuckSeconds = 2.5f;   ///< without a metre of progress, the way ahead is blocked

    static engine::Vec3 HeroAt() { return Hero().Host().Position(); }
    static game::PlayerInteractionsManager& Interactions() { return *game::PlayerInteractionsManager::Instance(); }
    /// In a vehicle's seat, with its own controls on the screen.
    static bool Driving() { return Interactions().inVehicle && Interactions().IsPossibleGetOut(); }

    /// Degrees clockwise from north, as a compass reads the way along the ground.
    static float HeadingOf(engine::Vec3 direction) {
        return engine::ToDegrees(engine::Atan2(direction.x, direction.z));
    }
    static float CameraHeading() { return HeadingOf(engine::Camera::Main()->Host().Forward()); }
    static float Across(engine::Vec3 a, engine::Vec3 b) { return Distance(a.XZ(), b.XZ()); }

    /// The shortest way along the links of a plan, from the point nearest the start to the point nearest the goal,
    /// ending at the goal itself. A mover that faces a way starts at the nearest point ahead of it, and a link that
    /// passes within the clearance of a place to avoid costs a long detour.
    static std::vector<engine::Vec3> WayAlong(const sample::street_plan::RouteGraph& plan, engine::Vec3 from,
                                              engine::Vec3 to, engine::Vec3 facing = {},
                                              const std::vector<engine::Vec3>& avoid = {}, float clearance = 0) {
        const auto nearest = [&](engine::Vec3 place, engine::Vec3 ahead) {
            const auto closest = std::ranges::min_element(plan.Points, {}, [&](engine::Vec3 point) {
                const bool behind = Dot((point - place).Flat(), ahead.Flat()) < 0;
                return Across(point, place) + (behind ? kBehindCost : 0);
            });
            return static_cast<int>(closest - plan.Points.begin());
        };
        const int start = nearest(from, facing), goal = nearest(to, {});
        std::vector<std::vector<int>> next(plan.Points.size());
        for (const auto& [a, b] : plan.Links) {
            next[a].push_back(b);
            next[b].push_back(a);
        }
        std::vector<float> cost(plan.Points.size(), std::numeric_limits<float>::infinity());
        std::vector<int> previous(plan.Points.size(), -1);
        using Entry = std::pair<float, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        cost[start] = 0;
        open.push({0, start});
        while (!open.empty()) {
            const auto [spent, point] = open.top();
            open.pop();
            if (spent > cost[point]) continue;
            for (const int onward : next[point]) {
                const engine::Vec3 a = plan.Points[point], b = plan.Points[onward];
                const bool snared = std::ranges::any_of(
                    avoid, [&](engine::Vec3 place) { return OffTheSegment(place, a, b) < clearance; });
                const float through = spent + Distance(a, b) + (snared ? kDetourCost : 0);
                if (through < cost[onward]) {
                    cost[onward] = through;
                    previous[onward] = point;
                    open.push({through, onward});
                }
            }
        }
        std::vector<engine::Vec3> way{to};
        for (int point = goal; point != -1; point = previous[point]) way.push_back(plan.Points[point]);
        std::ranges::reverse(way);
        // A first point behind the start is no way to go.
        if (facing == engine::Vec3{} && way.size() > 2 && Across(from, way[1]) < Across(way[0], way[1]))
            way.erase(way.begin());
        return way;
    }

    /// Whether a page holds the game, as a shop's entrance or the download stand on the way opens one, once any ad
    /// before it is over.
    static bool OutOfPlay() { return engine::Time::Scale() == 0 && !engine::Ads::CoversGame(); }
    /// Backs out of the page with Escape, as a player who only passed by does.
    void BackIntoPlay() {
        LetGo();
        for (int page = 0; page < kMostPages && OutOfPlay(); ++page) {
            Press(engine::Key::Escape);
            Wait(0.3f);
        }
    }

    /// Metres across the ground from the place to the nearest point of the segment.
    static float OffTheSegment(engine::Vec3 place, engine::Vec3 a, engine::Vec3 b) {
        const engine::Vec2 p = place.XZ(), from = a.XZ(), along = b.XZ() - a.XZ();
        const float share =
            std::clamp(Dot(p - from, along) / std::max(along.LengthSquared(), engine::kTinyLengthSquared), 0.0f, 1.0f);
        return Distance(p, from + along * share);
    }

    /// The places that start something as a player passes: quest starts, shop entrances, boss missions' points and the
    /// stand that offers more of the city. A way keeps clear of them, but for those beside its goal.
    static std::vector<engine::Vec3> Snares(engine::Vec3 goal) {
        std::vector<engine::Vec3> places;
        for (const auto& start : engine::FindAllInScenes<game::QwestStart>())
            places.push_back(start->Host().Position());
        for (const auto& door : engine::FindAllInScenes<game::OpenShop>()) places.push_back(door->Host().Position());
        for (const sample::MissionPlace* mission : {&sample::kBruteMission, &sample::kGunnerMission})
            places.push_back(mission->Start.Position);
        places.push_back(sample::kDownloadStand.Position);
        std::erase_if(places, [&](engine::Vec3 place) { return Across(place, goal) < kBesideTheGoal; });
        return places;
    }

    /// Holds exactly these of the keys that steer, and lets the others go.
    void Hold(std::initializer_list<engine::Key> keys) {
        for (const engine::Key key : kSteeringKeys) {
            const bool wanted = std::ranges::find(keys, key) != keys.end();
            if (wanted == held_.contains(key)) continue;
            if (wanted) {
                KeyDown(key);
                held_.insert(key);
            } else {
                KeyUp(key);
                held_.erase(key);
            }
        }
    }
    void LetGo() { Hold({}); }

    /// Holds, for one frame of walking, the keys that step that way, turning the camera with the arrows to look there.
    void StepToward(engine::Vec3 offset) {
        using engine::Key;
        const float turn = engine::DeltaAngle(CameraHeading(), HeadingOf(offset));
        const Key look = turn > kLookSlack ? Key::Right : turn < -kLookSlack ? Key::Left : Key::None;
        // Eight ways, as the keys allow, each a sector of 45 degrees round the camera's heading.
        switch (engine::RoundToInt(turn / 45)) {
            case 0: Hold({Key::W, look}); break;
            case 1: Hold({Key::W, Key::D, look}); break;
            case 2: Hold({Key::D, look}); break;
            case 3: Hold({Key::S, Key::D, look}); break;
            case -1: Hold({Key::W, Key::A, look}); break;
            case -2: Hold({Key::A, look}); break;
            case -3: Hold({Key::S, Key::A, look}); break;
            default: Hold({Key::S, look}); break;
        }
    }

    /// Walks on the keys toward the point, or until the condition holds, turning the camera with the arrows to look
    /// that way and stepping round whatever stands in the way.
    bool WalkTo(engine::Vec3 target, float within = kWalkArrival, float seconds = 30,
                const std::function<bool()>& done = {}) {
        using engine::Key;
        Progress progress;
        float dodging = 0;
        bool dodgeRight = false;
        const bool arrived = WaitUntil(
            [&] {
                const engine::Vec3 offset = target - HeroAt();
                if (offset.XZ().Length() < within || (done && done())) return true;
                if (OutOfPlay()) return BackIntoPlay(), false;
                if (progress.Stuck(HeroAt())) {
                    dodging = kDodgeSeconds;
                    dodgeRight = !dodgeRight;
                }
                if (dodging > 0) {
                    // A step back, then round to one side of whatever is in the way, before heading on.
                    dodging -= engine::Runtime::kFrameSeconds;
                    const Key side = dodgeRight ? Key::D : Key::A;
                    Hold({side, dodging > kDodgeSeconds / 2 ? Key::S : Key::W});
                    return false;
                }
                StepToward(offset);
                return false;
            },
            seconds);
        LetGo();
        Wait(0.2f);
        if (!arrived) {
            const engine::Vec3 at = HeroAt();
            ADD_FAILURE() << "the walk stopped at " << at.x << ", " << at.y << ", " << at.z << " short of " << target.x
                          << ", " << target.z;
            LoseTheWay();
        }
        return arrived;
    }

    /// Walks the pavements, crossing at the crossings, to the point, or until the condition holds.
    bool WalkThere(engine::Vec3 target, float within = kWalkArrival, const std::function<bool()>& done = {}) {
        const auto way =
            WayAlong(sample::street_plan::Pavements(), HeroAt(), target, {}, Snares(target), kWalkClearance);
        for (size_t i = 0; i < way.size(); ++i) {
            const bool last = i + 1 == way.size();
            if (!WalkTo(way[i], last ? within : kWalkArrival * 2, 60, done)) return false;
            if (done && done()) return true;
        }
        return true;
    }

    /// Drives the vehicle that the hero sits in toward the point, or until the condition holds, on W, A, D and S:
    /// slowing for turns, waiting behind whatever is in the way and backing off what it runs into; then brakes to a
    /// stop. A driver thrown out ends the drive.
    bool DriveTo(engine::Vec3 target, float within = kDriveArrival, float seconds = 60, float topSpeed = kTopSpeed,
                 const std::function<bool()>& done = {}) {
        using engine::Key;
        const engine::Ref<game::DrivableVehicle> car = Interactions().LastDrivableVehicle;
        if (!car) return false;
        Progress progress;
        float reversing = 0;
        const bool arrived = WaitUntil(
            [&] {
                const engine::Vec3 offset = target - car->Host().Position();
                if (offset.XZ().Length() < within || (done && done())) return true;
                if (!Interactions().inVehicle) return true;  // thrown out: the drive is over
                if (OutOfPlay()) return BackIntoPlay(), false;
                const float turn = engine::DeltaAngle(HeadingOf(car->Host().Forward()), HeadingOf(offset));
                const Key steer = turn > kSteerSlack ? Key::D : turn < -kSteerSlack ? Key::A : Key::None;
                if (reversing > 0) {
                    reversing -= engine::Runtime::kFrameSeconds;
                    Hold({Key::S, steer == Key::D ? Key::A : steer == Key::A ? Key::D : Key::None});
                    return false;
                }
                if (progress.Stuck(car->Host().Position())) {
                    reversing = kReverseSeconds;
                    return false;
                }
                if (const std::optional<float> gap = GapAhead(*car)) {
                    // Close behind it the vehicle waits; further off it creeps on, turning out as it goes.
                    const Key pedal = car->Speed() > kCreep ? Key::S : *gap > kLeastGap ? Key::W : Key::None;
                    Hold({pedal, steer});
                    return false;
                }
                const float wanted =
                    std::abs(turn) > kSharpTurn ? kTurnSpeed : std::min(topSpeed, kTurnSpeed + offset.XZ().Length());
                const float speed = car->Speed();
                const Key pedal = speed < wanted ? Key::W : speed > wanted + kSpeedSlack ? Key::S : Key::None;
                Hold({pedal, steer});
                return false;
            },
            seconds);
        if (!Interactions().inVehicle) return false;
        if (!arrived) {
            const engine::Vec3 at = car->Host().Position();
            ADD_FAILURE() << "the drive stopped at " << at.x << ", " << at.y << ", " << at.z << " short of " << target.x
                          << ", " << target.z << " at " << car->Speed() << " km/h";
            LoseTheWay();
        }
        Hold({Key::S});
        (void)WaitUntil([&] { return car->Speed() < kStill; }, 4);
        LetGo();
        Wait(0.5f);
        return arrived;
    }

    /// The metres to a vehicle or a person in the way of the vehicle, within the distance it needs to stop.
    static std::optional<float> GapAhead(const game::DrivableVehicle& car) {
        const engine::Object& body = car.Host();
        const engine::Vec3 nose = body.Position() + body.Up() * kSightHeight + body.Forward() * kNoseLength;
        const float sight = kSightMetres + std::max(car.Speed(), 0.0f) / kKmhPerMetreASecond;
        const auto hit = engine::Physics::CastRay(nose, body.Forward(), sight, kInTheWay);
        if (!hit) return std::nullopt;
        return hit->Distance;
    }

    /// Drives the streets, on the right of their centre lines, to the point.
    bool DriveThere(engine::Vec3 target, float within = kDriveArrival, const std::function<bool()>& done = {},
                    float topSpeed = kTopSpeed) {
        const engine::Ref<game::DrivableVehicle> car = Interactions().LastDrivableVehicle;
        if (!car) return false;
        const auto way = WayAlong(sample::street_plan::Roads(), car->Host().Position(), target, car->Host().Forward(),
                                  Snares(target), kDriveClearance);
        for (size_t i = 0; i < way.size(); ++i) {
            const bool last = i + 1 == way.size();
            // The lane on the right of the way that leads to the point, where traffic goes the same way.
            const engine::Vec3 along = i == 0 ? engine::Vec3{} : (way[i] - way[i - 1]).Flat().Normalized();
            const engine::Vec3 lane = last ? way[i] : way[i] + engine::Vec3{along.z, 0, -along.x} * kLaneOffset;
            const float wanted = last ? topSpeed / 2 : topSpeed;
            bool on = DriveTo(lane, last ? within : kDriveArrival * 2, 90, wanted, done);
            // Knocked off by traffic, a rider gets up, walks back to the vehicle and rides on.
            for (int fall = 0; !on && fall < kMostFalls && !Interactions().inVehicle; ++fall) {
                if (!Remount(*car)) {
                    ADD_FAILURE() << "thrown out at " << HeroAt().x << ", " << HeroAt().z << ", and no way back on";
                    LoseTheWay();
                    return false;
                }
                on = DriveTo(lane, last ? within : kDriveArrival * 2, 90, wanted, done);
            }
            if (!on) return false;
            if (done && done()) return true;
        }
        return true;
    }

    /// Flies a vehicle that turns to the camera toward the point over the ground: the arrows turn the camera that way,
    /// W goes ahead, and Space keeps it up.
    bool FlyTo(const game::DrivableVehicle& craft, engine::Vec3 target, float within, float seconds) {
        using engine::Key;
        const float floor = craft.Host().Position().y;
        const bool arrived = WaitUntil(
            [&] {
                const engine::Vec3 offset = target - craft.Host().Position();
                if (offset.XZ().Length() < within) return true;
                const float turn = engine::DeltaAngle(CameraHeading(), HeadingOf(offset));
                const Key look = turn > kLookSlack ? Key::Right : turn < -kLookSlack ? Key::Left : Key::None;
                const Key climb = craft.Host().Position().y < floor - kFlightSlack ? Key::Space : Key::None;
                Hold({std::abs(turn) < kSharpTurn ? Key::W : Key::None, look, climb});
                return false;
            },
            seconds);
        LetGo();
        return arrived;
    }

    /// Keeps a picture of where a route was lost, when pictures are kept.
    void LoseTheWay() {
        Screenshot(
            fmt::format("route-lost-{}-{}", testing::UnitTest::GetInstance()->current_test_info()->name(), ++lost_));
    }

    /// Back on the vehicle that the hero was thrown from, once standing again.
    bool Remount(const game::DrivableVehicle& vehicle) {
        (void)WaitUntil([] { return Hero().rootModel->IsActive() && !Hero().Host().Parent(); }, 6);
        Wait(1);
        // Beside it across the ground, whether it stands or lies on its side.
        const engine::Vec3 across = vehicle.Host().Right().Flat();
        const engine::Vec3 side = vehicle.Host().Position() + across.Normalized() * (kBeside * across.Length());
        return WalkTo(side, kWalkArrival / 2, 20) && GetIn();
    }

    /// Gets into the vehicle nearest the hero with E, as its button offers, and waits to sit at its controls.
    bool GetIn(float seconds = 12) {
        if (!WaitUntil([] { return IsShown("GetInButton"); }, 3)) {
            ADD_FAILURE() << "no way in is offered";
            return false;
        }
        Press(engine::Key::E);
        return WaitUntil(Driving, seconds);
    }

    /// Gets out with E, and waits to stand on the ground.
    bool GetOut() {
        if (const engine::Ref<game::DrivableVehicle> car = Interactions().LastDrivableVehicle) {
            KeyDown(engine::Key::S);
            (void)WaitUntil([&] { return std::abs(car->Speed()) < kStill; }, 4);
            KeyUp(engine::Key::S);
        }
        const auto out = [] { return !Interactions().inVehicle && !Hero().Host().Parent(); };
        // As a player presses again when the first press did nothing.
        for (int press = 0; press < kMostPresses; ++press) {
            Press(engine::Key::E);
            if (WaitUntil(out, 3)) return true;
        }
        ADD_FAILURE() << "still inside";
        LoseTheWay();
        return false;
    }

    void TearDown() override {
        LetGo();
        CityPlay::TearDown();
    }

private:
    static constexpr engine::Key kSteeringKeys[] = {engine::Key::W,     engine::Key::A,    engine::Key::S,
                                                    engine::Key::D,     engine::Key::Left, engine::Key::Right,
                                                    engine::Key::Space, engine::Key::Up,   engine::Key::Down};
    static constexpr float kLookSlack = 12;  ///< degrees off the way before the camera is turned
    static constexpr float kSteerSlack = 3;  ///< degrees off the way before the wheel is turned
    static constexpr float kSharpTurn = 35;  ///< degrees, past which the vehicle slows to turn
    static constexpr float kTopSpeed = 35;   ///< km/h in the streets
    static constexpr float kTurnSpeed = 14;  ///< km/h
    static constexpr float kSpeedSlack = 6;  ///< km/h over the wanted speed before braking
    static constexpr float kReverseSeconds = 1.5f;
    static constexpr float kDodgeSeconds = 1.6f;
    static constexpr int kMostPages = 4;  ///< Escapes that lead back from the deepest page
    static constexpr int kMostPresses = 3;
    static constexpr int kMostFalls = 3;
    static constexpr float kBeside = 1.6f;    ///< metres from a vehicle's middle to its side, where its door is
    static constexpr float kFlightSlack = 3;  ///< metres of height lost before climbing again
    static constexpr float kDetourCost = 2000;
    static constexpr float kWalkClearance = 3;
    static constexpr float kDriveClearance = 8;
    static constexpr float kBesideTheGoal = 10;
    static constexpr float kBehindCost = 1000;  ///< metres added to a point behind a mover, so that it goes ahead
    static constexpr float kLeastGap = 2.5f;    ///< metres kept to whatever is in the way
    static constexpr float kCreep = 3;          ///< km/h, below which a wait for the way to clear needs no brake
    static constexpr float kStill = 2;          ///< km/h, below which a vehicle may be left
    static constexpr float kSightHeight = 0.8f;
    static constexpr float kNoseLength = 3;   ///< metres from a car's middle to clear of its own bonnet
    static constexpr float kSightMetres = 4;  ///< metres looked ahead at rest, and a metre more for each m/s
    static constexpr float kKmhPerMetreASecond = 3.6f;
    static constexpr engine::LayerMask kInTheWay =
        engine::LayerMask::Of({sample::layers::kBigDynamic, sample::layers::kCharacter});
    static constexpr float kLaneOffset = sample::street_plan::kLaneWidth / 2;

    /// Tells when a mover has gone a metre nowhere for a while.
    struct Progress {
        engine::Vec3 Mark{std::numeric_limits<float>::infinity(), 0, 0};
        float Still = 0;
        bool Stuck(engine::Vec3 at) {
            if (Distance(at, Mark) > 1) {
                Mark = at;
                Still = 0;
                return false;
            }
            Still += engine::Runtime::kFrameSeconds;
            if (Still < kStuckSeconds) return false;
            Still = 0;
            return true;
        }
    };

    std::set<engine::Key> held_;
    int lost_ = 0;
};

}  // namespace test
