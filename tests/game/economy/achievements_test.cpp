/*
 * Plays game events to achievements and checks their counting, rewards and saving. Achievements
 * are added below a switched-off root that carries the event manager. Switching the root on makes
 * them load their records and fills the manager's active list, from which a finished one drops
 * out. Events then go through the manager's shared Event object. Records are stored under the
 * achievement's name, so a test that restarts builds a new root with the same names to read them
 * back.
 */
#include "game/core/profile/base_profile.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/achievements/achievements_info_getter.h"
#include "game/quests/achievements/car_thief_achievement.h"
#include "game/quests/achievements/counting_achievements.h"
#include "game/quests/achievements/suicide_achievment.h"
#include "game/quests/achievements/taxi_driver_achievement.h"
#include "game/quests/model/game_event_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Object;

/// An event manager with achievements below it, which set themselves up as it is made.
class Achievements : public test::EngineTest {
protected:
    // The switched-off root in events_ exists before this body runs, as members are initialised
    // first. The player's money has to be there for rewards to be paid into, and it must be made
    // again after a Restart.
    Achievements() { Make<PlayerInfoManager>(); }

    template <class T>
    T& Below(const std::string& name, std::function<void(T&)> arrange = {}) {
        // Call it before Start: the name is the key of the saved record, and both it and whatever
        // arrange sets have to be in place when the achievement sets itself up.
        T& achievement = events_->CreateChild(name).Add<T>();
        achievement.achievementName = name;
        if (arrange) arrange(achievement);
        return achievement;
    }

    GameEventManager& Start() {
        // Switching the root on is what starts the manager and the achievements, so everything has
        // to hang below it by now.
        events_->SetActive(true);
        return events_->Get<GameEventManager>();
    }

    GameEventManager::GameEvent& Events() { return events_->Get<GameEventManager>().Event; }

    /// A car of that model.
    Ref<DrivableVehicle> Car(VehicleList model) {
        Object& car = Object::Create(std::string(engine::EnumName(model)));
        // The car stays switched off, since the achievements need it just as the argument of an
        // event. They learn its model from the child component's Name, not from the object's name.
        car.SetActive(false);
        auto& specific = car.CreateChild("Specific").Add<VehicleSpecific>();
        specific.Name = model;
        auto& vehicle = car.Add<DrivableVehicle>();
        vehicle.VehicleSpecificPrefab = specific;
        return vehicle;
    }

    Ref<Object> events_ = [] {
        Object& root = Object::Create("Events");
        root.SetActive(false);
        root.Add<GameEventManager>();
        return Ref<Object>(root);
    }();
};

TEST_F(Achievements, AResetSavesThemAfreshBeforeTheirSavedStateIsRead) {
    using Record = Achievement::SaveLoadAchievmentStruct;
    // The finished record lies under the same name as the achievement. Were it read before the
    // reset, the achievement would count as done and be missing from the active list, so a size of
    // 1 shows the order of the two steps.
    BaseProfile::StoreValue(Record{.isDone = true, .achiveCounter = 10, .achiveTarget = 10}, "Die");
    Below<DieAchievment>("Die");
    events_->Get<GameEventManager>().AchievmentsReset = true;
    GameEventManager& manager = Start();
    EXPECT_EQ(manager.activeAchievements.size(), 1u);
    EXPECT_FALSE(BaseProfile::GetValue<Record>("Die").isDone);
}

TEST_F(Achievements, TheTenthDeathCompletesAndPaysOnceAndTheEleventhIsNotHeard) {
    DieAchievment& deaths = Below<DieAchievment>("Die", [](DieAchievment& a) { a.Rewards.MoneyReward = 500; });
    GameEventManager& manager = Start();
    ASSERT_EQ(manager.activeAchievements.size(), 1u);

    // The tenth fall finishes it, pays the 500 and takes it off the active list. The eleventh then
    // finds no listener: the counter stays at 10 and the money at 500.
    for (int i = 0; i < 10; ++i) Events().PlayerDeadEvent(DethType::Falling);
    EXPECT_TRUE(deaths.achiveParams.isDone);
    EXPECT_TRUE(manager.activeAchievements.empty());
    Events().PlayerDeadEvent(DethType::Falling);
    EXPECT_EQ(deaths.achiveParams.achiveCounter, 10);
    EXPECT_EQ(PlayerInfoManager::Money(), 500);

    // Done is for good: it stays off the list in the next game, also after a new game's reset.
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    Restart();
    Make<PlayerInfoManager>();
    Object& again = Object::Create("Events");
    again.SetActive(false);
    again.CreateChild("Die").Add<DieAchievment>().achievementName = "Die";
    auto& next = again.Add<GameEventManager>();
    again.SetActive(true);
    // Off the active list but still in the full one, where it can be shown as done.
    EXPECT_TRUE(next.activeAchievements.empty());
    EXPECT_TRUE(next.allAchievements.at(0)->achiveParams.isDone);
}

TEST_F(Achievements, ProgressIsSavedAtAPauseAndShownInTheMenu) {
    GetStoreAchievement& purchases = Below<GetStoreAchievement>("Shopper");
    GameEventManager& manager = Start();
    for (int i = 0; i < 3; ++i) Events().GetShopEvent();
    EXPECT_EQ(purchases.achiveParams.achiveCounter, 3);
    manager.SaveAchievements();

    Restart();
    Object& menu = Object::Create("Achievements");
    menu.SetActive(false);
    auto& copy = menu.CreateChild("Shopper").Add<GetStoreAchievement>();
    copy.achievementName = "Shopper";
    // The menu's copy is given a name and a target, nothing more, so the counter of 3 can come
    // just from the record saved before the restart.
    copy.achiveParams.achiveTarget = 10;
    menu.Add<AchievementsInfoGetter>();
    menu.SetActive(true);
    const std::vector<Ref<Achievement>> shown = AchievementsInfoGetter::Instance()->GetAllAchievements();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->achiveParams.achiveCounter, 3);
    EXPECT_EQ(shown[0]->achiveParams.achiveTarget, 10);
}

TEST_F(Achievements, AnUnreadableRecordStartsAnew) {
    // A plain string lies where a record is expected. The achievement falls back to its built-in
    // target and also writes a good record over the string.
    BaseProfile::StoreValue(std::string("broken"), "Shopper");
    GetStoreAchievement& purchases = Below<GetStoreAchievement>("Shopper");
    Start();
    EXPECT_EQ(purchases.achiveParams.achiveTarget, GetStoreAchievement::kTarget);
    EXPECT_EQ(BaseProfile::GetValue<Achievement::SaveLoadAchievmentStruct>("Shopper").achiveTarget,
              GetStoreAchievement::kTarget);
}

TEST_F(Achievements, ListsCountEachListedEntryOnce) {
    auto& thief = Below<CarThiefAchievement>("Thief", [](CarThiefAchievement& a) {
        a.carsYouNeed = {VehicleList::Taxi, VehicleList::Police};
    });
    auto& suicide = Below<SuicideAchievment>("Suicide", [](SuicideAchievment& a) {
        a.deathYouNeed = {DethType::Drowing, DethType::Explosion};
    });
    Start();
    // The target is the length of the list, here 2.
    EXPECT_EQ(thief.achiveParams.achiveTarget, 2);
    const Ref<DrivableVehicle> taxi = Car(VehicleList::Taxi);
    Events().GetIntoVehicleEvent(taxi);
    // The same taxi again adds nothing and a van is not on the list, so the count is 1 until the
    // police car completes it.
    Events().GetIntoVehicleEvent(taxi);
    Events().GetIntoVehicleEvent(Car(VehicleList::Van));
    EXPECT_EQ(thief.achiveParams.achiveCounter, 1);
    Events().GetIntoVehicleEvent(Car(VehicleList::Police));
    EXPECT_TRUE(thief.achiveParams.isDone);

    // The first drowning counts and is struck off the list, so the second adds nothing; shooting
    // was never listed. Explosion is what remains to be done.
    for (const DethType death : {DethType::Drowing, DethType::Drowing, DethType::Shooting}) {
        Events().PlayerDeadEvent(death);
    }
    EXPECT_EQ(suicide.achiveParams.achiveCounter, 1);
    EXPECT_EQ(suicide.deathYouNeed, std::vector{DethType::Explosion});
}

TEST_F(Achievements, TaxiTimeAddsUpOverRidesAndGames) {
    auto& taxi = Below<TaxiDriverAchievement>("Taxi");
    GameEventManager& manager = Start();
    const Ref<DrivableVehicle> car = Car(VehicleList::Taxi);
    Events().GetIntoVehicleEvent(Car(VehicleList::Van));
    RunSeconds(1);
    // A second in a van costs nothing; the time runs down in a taxi.
    EXPECT_FLOAT_EQ(taxi.timeLeft, TaxiDriverAchievement::kSeconds);

    Events().GetIntoVehicleEvent(car);
    RunSeconds(4);
    // Death ends the ride, so of the six seconds from here and before just the four in the taxi
    // are taken off. The tolerance allows for the length of a frame.
    Events().PlayerDeadEvent(DethType::CarAccident);
    RunSeconds(2);
    EXPECT_NEAR(taxi.timeLeft, TaxiDriverAchievement::kSeconds - 4, 0.05);
    taxi.timeLeft = 3;  // as after most of ten minutes
    manager.SaveAchievements();

    Restart();
    Object& root = Object::Create("Events");
    root.SetActive(false);
    auto& next = root.CreateChild("Taxi").Add<TaxiDriverAchievement>();
    next.achievementName = "Taxi";
    root.Add<GameEventManager>();
    root.SetActive(true);
    EXPECT_FLOAT_EQ(next.timeLeft, 3);
    // The rest of 3 seconds was read from the record, so a ride of 3.1 seconds finishes the job
    // begun in the earlier game.
    next.GetIntoVehicleEvent(Car(VehicleList::Taxi));
    RunSeconds(3.1f);
    EXPECT_TRUE(next.achiveParams.isDone);
}

}  // namespace
}  // namespace game
