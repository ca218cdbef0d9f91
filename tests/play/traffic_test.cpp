/*
 * Plays the city in a live session and checks that its traffic moves, reacts to the hero and is
 * counted correctly. The tests start a session first, because the helpers go through singletons
 * that they dereference unchecked. From there they place the hero or pick a car, let game time run
 * with Wait or WaitUntil, and compare what the traffic manager reports with objects found in the
 * scenes. The counts are the shared thread: cars and walkers may die, be robbed, be left behind or
 * return to a pool, and the totals must still agree. Clearing the traffic comes last, since it
 * removes what the other checks look at.
 */
#include "engine/content/resources.h"
#include "engine/physics/body.h"
#include "game/actors/factions/factions_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/controllers/pedestrian_humanoid_controller.h"
#include "game/npc/status/driver_status.h"
#include "game/npc/status/humanoid_status_npc.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/services/quality/quality_manager.h"
#include "game/traffic/traffic_manager.h"
#include "game/vehicles/ai/autopilot.h"
#include "game/vehicles/ai/dummy_driver.h"
#include "game/vehicles/cars/police_siren.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"
#include "game/world/sound/background_music.h"
#include "game/world/sound/music_list.h"
#include "game/world/sound/radio_manager.h"
#include "sample/city/places.h"
#include "tests/support/city_play.h"

namespace {

using namespace game;
using engine::Key;
namespace plan = sample::street_plan;

class Traffic : public test::CityPlay {
protected:
    static TrafficManager& Manager() { return *TrafficManager::Instance(); }

    // The heading is in degrees about the vertical axis. The short wait lets the game run on from
    // the teleport before the caller looks at the scene or presses a key.
    void StandAt(Vec3 position, float heading = 0) {
        PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(position, Quat::Euler(0, heading, 0));
        Wait(0.2f);
    }

    static Vec3 HeroPosition() { return PlayerInteractionsManager::Instance()->GetPlayerPosition(); }

    // Looks for other cars in a circle of radius 20 centred 20 ahead, which reaches from the car's
    // own position to 40 in front of it. The car itself lies on the edge of that circle, where
    // rounding could count it, so it is left out by identity.
    static bool HasStreetToItself(const DrivableVehicle& car) {
        const Vec3 ahead = car.Host().PointToWorld({0, 0, 20});
        return std::ranges::none_of(engine::FindAllInScenes<DrivableVehicle>(), [&](Ref<DrivableVehicle> other) {
            return other.Get() != &car && Distance(other->Host().Position(), ahead) < 20;
        });
    }

    /// Steps into the way of a car that has just left a junction, and gives that car.
    Ref<DrivableVehicle> StepInFrontOfACar() {
        // The remainder is the signed distance to the nearest junction along the direction of
        // travel, so it is positive past a junction whichever way the car drives. A car heading
        // towards -x, 18 beyond a junction, has a dot product of 18 minus a whole number of
        // pitches, which comes out as 18 again and lies within 16 to 22.
        const auto isLeavingJunction = [](Ref<DrivableVehicle> car) {
            const Vec3 local = car->Host().Position() - plan::kSouthWest;
            const float past = std::remainder(Dot(local, car->Host().Forward()), plan::kBlockPitch);
            const Vec3 heading = Abs(car->Host().Forward());
            // A heading component above 0.9999 means less than one degree off a street axis, which
            // rules out cars still turning. The speed limit rules out cars that are already
            // braking or queuing.
            return past > 16 && past < 22 && std::max(heading.x, heading.z) > 0.9999f && car->Speed() > 15 &&
                   HasStreetToItself(*car) && Distance(car->Host().Position(), HeroPosition()) < 90;
        };
        const auto& cars = Manager().SpawnedVehicles();
        // A timeout gives an empty reference, which the caller has to test before use.
        if (!WaitUntil([&] { return std::ranges::any_of(cars, isLeavingJunction); }, 90)) return {};
        // Dereferenced without a check against the end, which relies on the wait above having just
        // seen a match. Letting game time pass between the two would break that.
        const Ref<DrivableVehicle> car = *std::ranges::find_if(cars, isLeavingJunction);
        // 25 ahead falls inside the stretch that HasStreetToItself found empty, so the chosen car
        // is the one that meets the hero. Adding 180 degrees turns the hero to face it.
        StandAt(car->Host().PointToWorld({0, -0.4f, 25}), car->Host().Rotation().EulerAngles().y + 180);
        return car;
    }

    /// The manager's counts against what the scene really holds.
    static void ExpectTrueCounts() {
        // Street cars are recognised by their parent, the manager's own object. Vehicles placed
        // elsewhere in the scenes therefore do not disturb the comparison.
        const auto isStreetCar = [](Ref<DrivableVehicle> car) { return car->Host().Parent() == Manager().Host(); };
        EXPECT_EQ(Manager().VehicleCount(),
                  std::ranges::count_if(engine::FindAllInScenes<DrivableVehicle>(), isStreetCar));
        // The count is held against a second source as well, the manager's own list, so a car
        // missing from either the list or the scene shows up.
        EXPECT_EQ(Manager().VehicleCount(), engine::Count(Manager().SpawnedVehicles()));
        EXPECT_EQ(Manager().PedestrianCount(), engine::Count(Manager().SpawnedNpcs()));
        for (const Ref<BaseNPC>& npc : Manager().SpawnedNpcs()) EXPECT_TRUE(PoolManager::Instance()->PrefabOf(npc));
    }

    // The counts are read straight after the call with no wait between, so clearing has to bring
    // all three to zero at once and not over later frames.
    static void ExpectNothingLeftAfterClearing() {
        Manager().ClearTraffic();
        EXPECT_EQ(Manager().VehicleCount(), 0);
        EXPECT_EQ(Manager().PedestrianCount(), 0);
        EXPECT_EQ(Manager().CopsVehicleCount(), 0);
    }

    /// Metres from the nearest street's centre line.
    static float OffCentre(Vec3 position) {
        // Streets run both ways on a grid, so the smaller of the two distances belongs to the
        // nearer street. A point 3 m beside one centre line and 40 m from the nearest crossing one
        // gives 3. The result has no sign: both sides of a street look the same.
        const Vec3 local = position - plan::kSouthWest;
        return std::min(std::abs(std::remainder(local.x, plan::kBlockPitch)),
                        std::abs(std::remainder(local.z, plan::kBlockPitch)));
    }
};

TEST_F(Traffic, KeepsFlowingOnTheRoadsAndPavements) {
    // A mid device keeps the full traffic, which the lowest level halves.
    Start({.Arrange = [] { BaseProfile::StoreValue(QualityManager::MidQualityLevelIndex, "QualityLevel"); }});
    Wait(1);
    Screenshot("traffic-start");
    StandAt(plan::JunctionCentre(4, 4) + Vec3{11, 0.2f, -11}, -45);
    std::map<Ref<DrivableVehicle>, int> secondsStill;
    int queuedAtRed = 0;
    for (int second = 0; second < 60; ++second) {
        Wait(1);
        for (const Ref<DrivableVehicle>& car : Manager().SpawnedVehicles()) {
            // Measured at the car's origin, which must stay a metre inside the kerb line on
            // whichever street is nearer, junctions included.
            ASSERT_LT(OffCentre(car->Host().Position()), plan::kKerbOffset - 1);
            ASSERT_TRUE(car->DummyDriver->HaveDriver());
            // A car seen for the first time is inserted with zero, so newcomers need no special
            // case.
            int& still = secondsStill[car];
            // Counts seconds standing in a row. Speeds of 0.2, 0.4, 3 and 0 give 1, 2, 0 and 1.
            still = std::abs(car->Speed()) < 1 ? still + 1 : 0;
            ASSERT_LT(still, 40);
            // Equality counts a stop once, at its fifth second: a halt of 12 seconds adds one, not
            // eight. The same car can add another after it has moved again.
            queuedAtRed += still == 5;
        }
    }
    EXPECT_GT(queuedAtRed, 5);
    EXPECT_GT(Manager().VehicleCount(), 20);
    const auto isOnPavement = [](Ref<BaseNPC> npc) {
        return std::abs(OffCentre(npc->Host().Position()) - plan::kWalkOffset) < 2;
    };
    EXPECT_GT(std::ranges::count_if(Manager().SpawnedNpcs(), isOnPavement), 20);
    Screenshot("traffic");
}

TEST_F(Traffic, AWalkerWithBothEndsOfItsWayBehindACarFindsAnother) {
    Start();
    // With spawning off, street traffic does not add obstacles of its own to the one this test is
    // about.
    Manager().EnableTrafficSpawn(false);
    Wait(1);
    const Vec3 bumper = sample::places::KerbsideParking(0).Ahead(2.9f);
    BaseNPC& npc = *PoolManager::Instance()->GetFromPool<BaseNPC>(engine::Resources::Load<Object>("People/StudentNpc"),
                                                                  bumper, Quat::Euler(0, 180, 0));
    // Takes the pedestrian points nearest to two corners of the same junction, 9 to either side of
    // its centre. They become the two ends of the walker's way.
    const auto corner = [](float side) {
        return Manager().FindClosestPedestrianPointFullSearch(plan::JunctionCentre(4, 0) + Vec3{side, 0, 9});
    };
    npc.ChangeController(BaseNPC::NPCControllerType::Pedestrian)
        .As<PedestrianHumanoidController>()
        ->InitPedestrianPath(Manager().m_RoadMapPedestrian, corner(-9), corner(9), 1);
    Wait(8);
    // Proves that the walker really was held up for 8 seconds. Without this, the next check would
    // also pass for one that had walked off freely.
    ASSERT_LT(Distance(npc.Host().Position(), bumper), 1);
    EXPECT_TRUE(WaitUntil([&] { return Distance(npc.Host().Position(), bumper) > 3; }, 40));
}

TEST_F(Traffic, ACarStopsAndHonksForTheHeroWhoPullsItsDriverOutAndTunesTheRadio) {
    Start();
    const Ref<DrivableVehicle> car = StepInFrontOfACar();
    ASSERT_TRUE(car);
    ASSERT_TRUE(WaitUntil([&] { return Distance(car->Host().Position(), HeroPosition()) < 5 && car->Speed() < 0.5f; }));
    // A horn is told by the name of its clip and by its distance from the hero, not by the car
    // that owns the source.
    const auto honks = [] {
        return std::ranges::any_of(engine::FindAllInScenes<engine::SoundSource>(), [](Ref<engine::SoundSource> source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Name().starts_with("Horn") &&
                   Distance(source->Host().Position(), HeroPosition()) < 5;
        });
    };
    EXPECT_TRUE(WaitUntil(honks, 4));
    Screenshot("held-up");

    // Kept apart from the car, because the car's own reference to its driver is expected to become
    // empty further down while the driver is still needed.
    const Ref<DummyDriver> seated = car->DummyDriver;
    StandAt(car->Host().PointToWorld({-1.8f, -0.4f, 0.5f}));
    ASSERT_TRUE(WaitUntil([] { return IsShown("GetInButton"); }, 2));
    // The baseline for the later check: standing at the door costs nothing, pulling the driver out
    // does.
    EXPECT_EQ(PoliceRelation(), 0);
    Press(Key::E);
    ASSERT_TRUE(WaitUntil([&] { return !seated->HaveDriver(); }));
    // Read only once the seat is empty, when the driver has become a person outside the car.
    const Ref<HumanoidStatusNPC> driver = seated->InitedStatusNPC();
    ASSERT_TRUE(WaitUntil([&] { return !car->DummyDriver && RadioManager::Instance()->IsPlaying(); }));
    EXPECT_FALSE(driver->BaseNPC->NPCRigidbody->IsKinematic());
    EXPECT_LT(PoliceRelation(), 0);
    ExpectTrueCounts();

    // A station is a live broadcast: once round the dial, it has played on.
    const RadioManager& radio = *RadioManager::Instance();
    const engine::SoundSource& music = *BackgroundMusic::Instance()->GetAudioSource();
    // Leaves at least 8 seconds of the clip. The three turns of the dial below take about 3, and a
    // clip that ended meanwhile would spoil the position check.
    ASSERT_TRUE(WaitUntil([&] { return music.Position() < music.Clip()->Length() - 8; }));
    const std::string station = radio.Station().Name;
    const float position = music.Position();
    for (int turn = 1; turn <= 3; ++turn) {
        Press(Key::R, 1);
        // Compares two truths, so one line demands a different station after turns 1 and 2 and the
        // first one again after turn 3.
        EXPECT_EQ(radio.Station().Name == station, turn == 3);
        EXPECT_TRUE(music.IsPlaying());
    }
    // If the first tune was at 40 seconds, it must now be near 43. A station that began again when
    // tuned in would be far behind that.
    EXPECT_NEAR(music.Position(), position + 3, 0.2f);
    Screenshot("radio");
}

TEST_F(Traffic, AfterACrimeThePoliceComeAndAnOfficerGetsOut) {
    Start();
    Hero().Immortal = true;
    StandAt(sample::places::kChats[0].Ahead(-1));
    KeyDown(Key::F);
    ASSERT_TRUE(WaitUntil([] { return PoliceRelation() <= -2; }, 3));
    KeyUp(Key::F);

    Ref<Autopilot> first;
    // Stores the first match in the outer variable and returns whether there was one. When nothing
    // matches, the earlier value stays.
    const auto findWhere = [&](auto test) {
        for (const Ref<DrivableVehicle>& car : Manager().SpawnedVehicles()) {
            const Ref<Autopilot> autopilot = car->Host().FindInChildren<Autopilot>();
            if (autopilot && test(*autopilot)) return static_cast<bool>(first = autopilot);
        }
        return false;
    };
    ASSERT_TRUE(WaitUntil([&] { return findWhere([](Autopilot&) { return true; }); }));
    Wait(1.5f);
    EXPECT_TRUE(first->Vehicle()->Host().Get<PoliceSiren>().SirenAudioSource->IsPlaying());

    // This search may replace the car found before, so the checks below concern the car whose
    // driver got out, which need not be the one whose siren was heard.
    ASSERT_TRUE(WaitUntil([&] { return findWhere([](Autopilot& one) { return one.DriverExit; }); }, 40));
    Wait(2.5f);
    Screenshot("police");
    EXPECT_FALSE(first->Vehicle()->DummyDriver);
    EXPECT_FALSE(first->Vehicle()->Host().Get<PoliceSiren>().SirenAudioSource->IsPlaying());
    ExpectTrueCounts();

    ExpectNothingLeftAfterClearing();
}

TEST_F(Traffic, TheCountsAreTrueAfterCrossingTheCityAndComingBack) {
    Start();
    const sample::Spot parking = sample::places::KerbsideParking(0);
    StandAt(parking.Position + Vec3{-2, 0.1f, 0}, 90);
    Wait(0.5f);
    Press(Key::E);
    ASSERT_TRUE(WaitUntil([] { return PlayerInteractionsManager::Instance()->sitInVehicle; }));
    const Ref<DrivableVehicle> car = PlayerInteractionsManager::Instance()->LastDrivableVehicle;
    // The drive goes straight through traffic, and a wrecked car would end it before the city's
    // edge.
    car->GetVehicleStatus()->Immortal = true;

    // Along the avenue at full throttle. The test cannot steer round traffic, so it puts the car back on the centre
    // line, a little further on, every second. Cars left behind go out of range faster than the few streets ahead of
    // the city's edge refill, so how many there are at the end depends on where traffic happened to be; what shows
    // that the counts were kept through real traffic is how many there were on the way.
    for (const float north : {1.0f, -1.0f}) {
        // Stops 60 short of the last junction at whichever end of the avenue lies ahead.
        const float goal = plan::JunctionCentre(4, north > 0 ? plan::kBlocksPerSide : 0).z - north * 60;
        int most = 0;
        KeyDown(Key::W);
        // Multiplying by the direction lets one condition serve both legs. With a goal of 60 and
        // the car at 300 going south, -240 times -1 is 240, so the drive goes on.
        while ((goal - car->Host().Position().z) * north > 0) {
            ASSERT_TRUE(PlayerInteractionsManager::Instance()->IsDrivingAVehicle());
            car->Host().SetPose({0, 0.5f, car->Host().Position().z + north * 8}, Quat::LookRotation({0, 0, north}));
            car->MainRigidbody()->SetVelocity({0, 0, north * 20});
            Wait(1);
            most = std::max(most, Manager().VehicleCount());
        }
        KeyUp(Key::W);
        ExpectTrueCounts();
        EXPECT_GT(most, 5);
    }

    ExpectNothingLeftAfterClearing();
}

TEST_F(Traffic, WhateverBecomesOfTheDriversNothingStaysCounted) {
    Start();
    Player& hero = Hero();
    hero.Immortal = true;
    // Each entry ends a driver or a car by a different route, and several credit the hero with it.
    // Where two calls follow each other, the driver leaves the seat first and the second call then
    // acts on what is left.
    const std::function<void(DrivableVehicle&)> fates[] = {
        [&](DrivableVehicle& car) { car.DummyDriver->DriverStatus->Die(hero); },
        [&](DrivableVehicle& car) { car.GetVehicleStatus()->Die(hero); },
        [&](DrivableVehicle& car) { car.DummyDriver->DropRagdoll(hero, Vec3::Up(), true); },
        [&](DrivableVehicle& car) {
            car.DummyDriver->InitOutOfVehicle(true, hero, false);
            car.DestroyVehicle();
        },
        [&](DrivableVehicle& car) {
            car.DummyDriver->InitOutOfVehicle(false, hero, false);
            car.DummyDriver->InitedStatusNPC()->Die(hero);
        },
        [&](DrivableVehicle& car) { car.DummyDriver->InitOutOfVehicle(true, hero, true); },
        [&](DrivableVehicle& car) { car.Host().SetPosition(sample::places::kDeepWater.Position); },
    };
    for (const bool police : {false, true}) {
        ExpectNothingLeftAfterClearing();
        for (const auto& fate : fates) {
            // Set anew before each fate, so that what one does to the police relation does not
            // carry over to the next.
            FactionsManager::Instance()->ResetPoliceRelations();
            if (police) FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, -10.0f);
            Wait(1.5f);
            const auto& cars = Manager().SpawnedVehicles();
            // Searches from the end of the list for a car whose living driver is still seated.
            // Cars already used up by an earlier fate no longer pass, although they may still be
            // listed.
            const auto newest = std::find_if(cars.rbegin(), cars.rend(), [](Ref<DrivableVehicle> car) {
                return car->DummyDriver && car->DummyDriver->HaveDriver() && !car->DummyDriver->DriverDead;
            });
            ASSERT_NE(newest, cars.rend());
            fate(**newest);
        }
        // Gives the last fates time to play out before the totals are compared.
        Wait(4);
        ExpectTrueCounts();
    }
    ExpectNothingLeftAfterClearing();
}

TEST_F(Traffic, TheQuestCarToursItsWaypointsUncounted) {
    Start();
    Manager().EnableTrafficSpawn(false);
    const std::vector<Vec3> route{plan::JunctionCentre(3, 1), plan::JunctionCentre(4, 1)};
    const auto& model = *Manager().m_CitizenSpawnVehicles->m_VehicleList->GetRandomVehicle();
    // The second attempt must be refused while the first quest car exists. The check below wants
    // exactly one error, so a refusal of both or of neither fails.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Manager().SpawnQuestCar(model, route[0] + Vec3{20, 0.5f, 0}, Vec3::Left(), route);
    }
    EXPECT_THAT(Errors(), testing::ElementsAre("Try spawn too match quest vehicles"));

    const Ref<DrivableVehicle> car = The<Autopilot>().Vehicle();
    // The waypoints are awaited in route order, and coming within 11 m counts as reached.
    for (const Vec3 waypoint : route) {
        EXPECT_TRUE(WaitUntil([&] { return Distance(car->Host().Position(), waypoint) < 11; }, 40));
    }
    // A pooled car can be handed out again, so its quest mark must be gone once it is returned.
    PoolManager::Instance()->ReturnToPool(car);
    EXPECT_FALSE(car->QuestTarget);
    ExpectNothingLeftAfterClearing();
}

}  // namespace
