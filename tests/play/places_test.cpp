/*
 * Plays the club and the metro as a player would, with held keys and touches, and reads the game's
 * state to judge the result. Each fixture starts the city and sets the hero on an approach spot,
 * so that a held W is enough to enter. The walking helpers wait for a condition under a time limit
 * and return whether it came true; the tests assert on that, because their later checks rest on
 * it. Besides the plain visit and ride, the tests repeat, interrupt or sidestep the way in and
 * check what remains afterwards.
 */
#include "engine/audio/sound_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/image.h"
#include "game/camera_input/camera/camera_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/marks/map/mini_map.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/controllers/visitor_humonoid_controller.h"
#include "game/traffic/traffic_manager.h"
#include "game/world/cutscenes/cutscene_manager.h"
#include "game/world/locations/club_exterior.h"
#include "game/world/locations/club_interior.h"
#include "game/world/locations/locations_manager.h"
#include "game/world/metro/metro.h"
#include "game/world/metro/metro_manager.h"
#include "game/world/triggers/trigger_point.h"
#include "sample/places/club.h"
#include "sample/places/metro.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
namespace places = sample::places;

class Club : public CityPlay {
protected:
    void SetUp() override {
        Start();
        Hero().Host().SetPose(places::kClubApproach.Position, places::kClubApproach.Rotation());
        Wait(1);
    }

    static LocationsManager& Locations() { return *LocationsManager::Instance(); }
    // The location flag alone is not enough: while the screen is black neither Inside nor Outside
    // holds, so a wait for either lasts until the picture is back.
    static bool Inside() { return Locations().playerIsInLocation && !Dark(); }
    static bool Outside() { return !Locations().playerIsInLocation && !Dark(); }
    static bool Dark() { return Locations().blackScreen->Host().IsActive(); }
    static bool ClubLoaded() {
        return std::ranges::any_of(Scene::All(), [](const Ref<Scene>& scene) { return scene->Name() == "Club"; });
    }

    /// Walks ahead into the door, and tells whether the screen went dark on the way.
    bool WalkIn() {
        KeyDown(Key::W);
        const bool dark = WaitUntil(Dark, 5);
        // Released before the result is looked at, so a walk that failed does not leave the hero
        // walking on.
        KeyUp(Key::W);
        // If the screen never went dark, the second wait is skipped and the walk fails after 5
        // seconds instead of 10.
        return dark && WaitUntil(Inside, 5);
    }

    /// Walks back to the way out, which lies behind the hero as they arrive.
    bool WalkOut() {
        KeyDown(Key::S);
        const bool dark = WaitUntil(Dark, 5);
        KeyUp(Key::S);
        return dark && WaitUntil(Outside, 5);
    }

    /// Whatever is switched on down there, sounds included.
    static std::vector<Ref<Object>> ObjectsNearTheClub() {
        std::vector<Ref<Object>> near;
        for (const Ref<Object>& object : AllObjects()) {
            // Chosen by place and not by owner, so whatever stands within 40 of the room counts,
            // whichever scene it belongs to.
            if (Distance(object->Position(), places::kClubRoom) < 40) near.push_back(object);
        }
        return near;
    }
};

TEST_F(Club, TheDoorLeadsIntoALivelyClubAndBackOutToTheCity) {
    Screenshot("club-door");
    ASSERT_TRUE(WalkIn());
    EXPECT_TRUE(ClubLoaded());
    EXPECT_FALSE(TrafficManager::Instance()->trafficSpawnEnabled);
    EXPECT_LT(Distance(Hero().Host().Position(), places::kClubRoom), 15);
    EXPECT_TRUE(IsShown("CharacterIndoor/IndoorControls"));
    EXPECT_TRUE(std::ranges::any_of(ObjectsNearTheClub(), [](const Ref<Object>& object) {
        const auto music = object->Find<SoundSource>();
        return music && music->IsPlaying();
    }));

    const ClubInterior& club = The<ClubInterior>();
    // The count must equal the number of spawn points: with 8 points, 7 visitors keep the wait
    // going and so would 9.
    EXPECT_TRUE(WaitUntil([&] { return club.currentStaticVisitors == engine::Count(club.spawnPoints); }, 6));
    // Spawning is off by now, so the count can run down to zero as the vehicles already out are
    // removed.
    EXPECT_TRUE(WaitUntil([] { return TrafficManager::Instance()->VehicleCount() == 0; }, 15));
    const auto walkers = FindAllInScenes<VisitorHumonoidController>();
    // With no walkers the wait below could never come true, so an empty list ends the test here.
    ASSERT_FALSE(walkers.empty());
    EXPECT_TRUE(WaitUntil(
        [&] { return std::ranges::any_of(walkers, [](const auto& walker) { return walker->IsMoving(); }); }, 6));
    Screenshot("club-inside");

    // The club's own panel opened its stick, which walks the hero.
    const Vec3 before = Hero().Host().Position();
    const Vec2 stick = CentreOf("IndoorControls/MoveStick");
    // The finger first rests on the stick's middle for a moment, so that the next touch, 80
    // further along y, is a drag from there.
    Touch(0, stick);
    Wait(0.05f);
    Touch(0, stick + Vec2{0, 80});
    Wait(0.5f);
    Lift(0);
    EXPECT_GT(Distance(Hero().Host().Position(), before), 0.5f);

    ASSERT_TRUE(WalkOut());
    // WalkOut returns as soon as the hero is outside with the screen lit; the extra second leaves
    // time for the club's scene to go.
    Wait(1);
    EXPECT_FALSE(ClubLoaded());
    EXPECT_TRUE(TrafficManager::Instance()->trafficSpawnEnabled);
    EXPECT_LT(Distance(Hero().Host().Position(), places::kClubExit.Position), 1.5f);
    EXPECT_TRUE(IsShown("Character/OnGroundControls"));
    EXPECT_FALSE(Locations().lastLocationExterior);
    Screenshot("club-left");
}

TEST_F(Club, GoingInAndOutTenTimesLeavesNothingBehind) {
    // Held by reference through all ten rounds, so the door has to outlive every visit.
    const TriggerPoint& door = *The<ClubExterior>().triggerPoint;
    // Noted before the first visit. If each round left one listener behind, a count of 1 would end
    // at 11.
    const int listeners = door.m_OnCharacterEnter.ListenerCount();
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        // The last round left the hero at the exit, so each round starts again from the approach,
        // facing the door.
        Hero().Host().SetPose(places::kClubApproach.Position, places::kClubApproach.Rotation());
        Wait(0.3f);
        ASSERT_TRUE(WalkIn());
        // Waits for at least three visitors, so that there is something to clear away when the
        // hero leaves.
        ASSERT_TRUE(WaitUntil([] { return The<ClubInterior>().currentStaticVisitors > 2; }, 3));
        ASSERT_TRUE(WalkOut());
    }
    Wait(1);
    // Traffic comes and goes of itself meanwhile, so what is counted is what stood in the club.
    EXPECT_FALSE(ClubLoaded());
    EXPECT_EQ(Count(ObjectsNearTheClub()), 0);
    const auto visitors = PoolManager::Instance()->ItemsInUse();
    EXPECT_TRUE(std::ranges::none_of(visitors, [](const Ref<Object>& taken) {
        // An instance counts as left behind only if its visitor controller is still set up; empty
        // references are passed over.
        return taken && taken->Find<VisitorHumonoidController>() &&
               taken->Find<VisitorHumonoidController>()->IsInited();
    }));
    EXPECT_EQ(door.m_OnCharacterEnter.ListenerCount(), listeners);
    EXPECT_EQ(listeners, 1);
}

class MetroRide : public CityPlay {
protected:
    void SetUp() override {
        Start();
        GoTo(0);
    }

    void GoTo(int station) {
        const sample::Spot& approach = places::kMetroApproaches[station];
        Hero().Host().SetPose(approach.Position, approach.Rotation());
        Wait(1);
    }

    // Looked up anew at each call, so no test holds on to a manager across the trip to the menu
    // and back.
    static MetroManager& Rides() { return *MetroManager::Instance(); }
    static Metro& Station(int index) { return *engine::At(Rides().Metros, index); }
    static bool PanelShown() { return IsShown("MetroPanel/View"); }

    /// A finger on the metro panel's map, over the station's mark.
    void TapStation(int index) {
        const MiniMap& map = *MiniMap::Instance();
        const Vec2 fromMiddle = Station(index).Host().Position().XZ() - map.Host().Position().XZ();
        const Rect view = ScreenRectOf("MetroPanel/View");
        // The orthographic size is half the visible height, so twice that is the span in metres.
        // For a view of 800 by 600 and a size of 500, this gives 0.8 and 0.6 pixels per metre, and
        // a station 100 along x and 200 along z is tapped 80 and 120 pixels from the middle.
        const Vec2 pixelsPerMetre = view.Size() / (2 * map.MiniMapCamera->OrthographicSize);
        Touch(0, view.Center() + Vec2{fromMiddle.x * pixelsPerMetre.x, fromMiddle.y * pixelsPerMetre.y});
        Wait(0.05f);
        Lift(0);
        Wait(0.05f);
    }

    /// Up the front steps and down into the pit, until the way in starts.
    bool WalkDown() {
        KeyDown(Key::W);
        // True once the ride has begun, which is before the panel shows; a test that needs the
        // panel waits for it separately.
        const bool started = WaitUntil([] { return Rides().InMetro; }, 8);
        KeyUp(Key::W);
        return started;
    }

    static bool Playing() {
        return std::ranges::any_of(Rides().Metros, [](const Ref<Metro>& metro) {
            return metro->MainEnterCutsceneManager->Inited() || metro->MainExitCutsceneManager->Inited();
        });
    }

    /// Nothing of a ride is left over.
    void ExpectNothingStuck() {
        // These are expectations, not assertions, so one run reports everything that is stuck.
        EXPECT_FALSE(Rides().InMetro);
        EXPECT_FALSE(Playing());
        EXPECT_TRUE(Hero().IsEnabled());
        EXPECT_FALSE(Hero().agent->IsEnabled());
        const CameraManager& camera = *CameraManager::Instance();
        EXPECT_EQ(camera.GetCurrentCameraMode(), camera.ActivateModeOnStart);
        EXPECT_EQ(Time::Scale(), 1);
    }
};

TEST_F(MetroRide, TheStairsLeadToThePanelAndTheChosenStationLetsTheHeroOut) {
    // The amount is a change, not a new value: from a relation of 2, -5 is passed to arrive at -3.
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, -3.0f - PoliceRelation());
    Screenshot("metro-entrance");
    ASSERT_TRUE(WalkDown());
    Wait(0.5f);
    Screenshot("metro-way-in");
    ASSERT_TRUE(WaitUntil(PanelShown, 12));
    // The relation was set to -3 above, so a reading near 1 shows that it rose by 4 on the way in.
    EXPECT_NEAR(PoliceRelation(), 1, 0.01f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(MiniMap::Instance()->IsFullScreen);
    Screenshot("metro-panel");

    Tap("MetroPanel/SetPoint");
    EXPECT_TRUE(MiniMap::Instance()->UserMark->IsActive());
    EXPECT_TRUE(AnyLabelSays("REMOVE CURRENT POINT"));
    Tap("MetroPanel/SetPoint");
    EXPECT_FALSE(MiniMap::Instance()->UserMark->IsActive());
    EXPECT_TRUE(AnyLabelSays("SET A POINT"));

    TapStation(1);
    EXPECT_EQ(Rides().TerminusMetro, Station(1));
    EXPECT_TRUE(Rides().InMetro);
    Wait(0.5f);
    Screenshot("metro-chosen");
    // The first tap only picked the terminus, with the hero still in the metro; this second one on
    // the same station sets off the ride.
    TapStation(1);
    ASSERT_TRUE(WaitUntil([] { return !Rides().InMetro; }, 15));
    EXPECT_EQ(Rides().CurrentMetro, Station(1));
    EXPECT_LT(Distance(Hero().Host().Position(), Station(1).Host().Position()), 6);
    EXPECT_GT(Hero().Host().Position().y, Station(1).Host().Position().y - 0.5f);  // up on the deck again
    EXPECT_FALSE(MiniMap::Instance()->IsFullScreen);
    ExpectNothingStuck();
    Wait(0.5f);
    Screenshot("metro-out");
}

TEST_F(MetroRide, ADeathOnTheWayInLeavesNothingStuck) {
    ASSERT_TRUE(WalkDown());
    Wait(1);
    // Makes sure that the death falls within a cutscene; otherwise the checks at the end would
    // prove nothing.
    ASSERT_TRUE(Playing());
    Hero().Die();
    ASSERT_TRUE(WaitUntil([] { return !Hero().Dead; }, 20));
    Wait(3);
    ExpectNothingStuck();
}

TEST_F(MetroRide, DroppingOntoTheStairsFootFromAboveIsNoWayIn) {
    // Over the stairs' foot at the deck's height, to drop into its trigger from above.
    const Object& station = Station(0).Host();
    // The offset is turned with the station, so it stays 2.5 along the station's own negative z
    // whichever way it faces.
    Hero().Host().SetPose(station.Position() + station.Rotation() * Vec3{0, 0.2f, -2.5f}, station.Rotation());
    Wait(2);
    // Shows that the hero really fell into the pit, so the checks below do not pass merely because
    // they stayed on the deck.
    EXPECT_LT(Hero().Host().Position().y, station.Position().y - 2);
    EXPECT_FALSE(Rides().InMetro);
    EXPECT_FALSE(PanelShown());
    Screenshot("metro-dropped-in");
}

TEST_F(MetroRide, LeavingForTheMenuDuringTheWayInLeavesNothingStuck) {
    ASSERT_TRUE(WalkDown());
    Wait(0.5f);
    Press(Key::Escape);
    Tap("PausePage/Leave");
    ASSERT_TRUE(WaitUntil([] { return IsShown("Menu/Play"); }));
    Tap("Menu/Play");
    ASSERT_TRUE(WaitUntil([] { return IsShown("OnGroundControls/Jump"); }));
    ExpectNothingStuck();
}

}  // namespace
}  // namespace test
