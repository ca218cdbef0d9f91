#include "engine/audio/sound_source.h"
#include "engine/ui/image.h"
#include "game/core/pools/pool_manager.h"
#include "game/npc/body/base_npc.h"
#include "game/npc/controllers/visitor_humonoid_controller.h"
#include "game/traffic/traffic_manager.h"
#include "game/world/locations/club_exterior.h"
#include "game/world/locations/club_interior.h"
#include "game/world/locations/locations_manager.h"
#include "game/world/triggers/trigger_point.h"
#include "sample/places/club.h"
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
        KeyUp(Key::W);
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
    EXPECT_TRUE(WaitUntil([&] { return club.currentStaticVisitors == engine::Count(club.spawnPoints); }, 6));
    EXPECT_TRUE(WaitUntil([] { return TrafficManager::Instance()->VehicleCount() == 0; }, 15));
    const auto walkers = FindAllInScenes<VisitorHumonoidController>();
    ASSERT_FALSE(walkers.empty());
    EXPECT_TRUE(WaitUntil(
        [&] { return std::ranges::any_of(walkers, [](const auto& walker) { return walker->IsMoving(); }); }, 6));
    Screenshot("club-inside");

    ASSERT_TRUE(WalkOut());
    Wait(1);
    EXPECT_FALSE(ClubLoaded());
    EXPECT_TRUE(TrafficManager::Instance()->trafficSpawnEnabled);
    EXPECT_LT(Distance(Hero().Host().Position(), places::kClubExit.Position), 1.5f);
    EXPECT_TRUE(IsShown("Character/OnGroundControls"));
    EXPECT_FALSE(Locations().lastLocationExterior);
    Screenshot("club-left");
}

TEST_F(Club, GoingInAndOutTenTimesLeavesNothingBehind) {
    const TriggerPoint& door = *The<ClubExterior>().triggerPoint;
    const int listeners = door.m_OnCharacterEnter.ListenerCount();
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        Hero().Host().SetPose(places::kClubApproach.Position, places::kClubApproach.Rotation());
        Wait(0.3f);
        ASSERT_TRUE(WalkIn());
        ASSERT_TRUE(WaitUntil([] { return The<ClubInterior>().currentStaticVisitors > 2; }, 3));
        ASSERT_TRUE(WalkOut());
    }
    Wait(1);
    // Traffic comes and goes of itself meanwhile, so what is counted is what stood in the club.
    EXPECT_FALSE(ClubLoaded());
    EXPECT_EQ(Count(ObjectsNearTheClub()), 0);
    const auto visitors = PoolManager::Instance()->ItemsInUse();
    EXPECT_TRUE(std::ranges::none_of(visitors, [](const Ref<Object>& taken) {
        return taken && taken->Find<VisitorHumonoidController>() &&
               taken->Find<VisitorHumonoidController>()->IsInited();
    }));
    EXPECT_EQ(door.m_OnCharacterEnter.ListenerCount(), listeners);
    EXPECT_EQ(listeners, 1);
}

}  // namespace
}  // namespace test
