/*
 * Takes a boss mission from its start point through confirmation, level loading, fight, rewards
 * and unloading, in simulated time. The fixture saves a small level to the content, opens a
 * separate scene and wires a manager to one mission, a walking character and five event channels
 * whose calls it counts. Tests walk the character into the start point, answer the offer, let the
 * timed transition pass and then kill the boss or report the player's death. Progress is read from
 * the manager's state, the shared variables asset and the counters. Two tests restart the run to
 * check that the number of wins is kept in the preferences.
 */
#include "game/missions/bosses/mission_manager.h"

#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "game/core/channels/game_event.h"
#include "game/marks/map/mark_for_mini_map.h"
#include "game/missions/bosses/mission_config.h"
#include "game/missions/bosses/mission_manager_variables.h"
#include "game/player/sensors/character_sensor.h"
#include "game/world/triggers/trigger_point.h"
#include "tests/game/bosses/boss_rig.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

constexpr Vec3 kStart{50, 0, 0};
const std::string kLevel = "Arena";

/// Notes the game times at which it is paid and told.
struct TimedReward : MissionReward {
    // Both lists belong to the fixture and must be set before the reward is used. All rewards of a
    // mission write to the same two lists, so their order and spacing can be read there.
    std::vector<float>* paid = nullptr;
    std::vector<float>* told = nullptr;

    void Award() override { paid->push_back(Time::Now()); }
    void Announce() const override { told->push_back(Time::Now()); }
};

/// A mission manager in a scene with one mission of three rewards, whose level is an empty scene of the content.
class MissionTest : public test::EngineTest {
protected:
    MissionTest() {
        engine::Scenes::StartEmpty(kLevel);
        // The floor is the level's only content and serves as its marker: LevelLoaded looks for it
        // by name.
        Make<engine::BoxCollider>("Floor");
        engine::Scenes::Save(engine::Scene::Main(), content_.Path());
        Restart();
        // Play starts in a fresh scene without a floor, so finding one later means that the
        // mission's level has been loaded.
        engine::Scenes::StartEmpty("Game");
        // Created here and not with the other members, so that the player comes into being after
        // the restart and in the scene where the tests run.
        player_.emplace();
        Object& walker = Object::Create("Walker");
        walker.Add<engine::SphereCollider>().SetRadius(0.5f);
        // Kinematic, so the character stays where a test puts it and physics does not move it.
        walker.Add<engine::Body>().SetKinematic(true);
        walker.Add<CharacterSensor>();
        walker_ = walker;
        // The templates must exist before the scene is built, because the manager is given
        // references to them there.
        MakeTemplates();
        BuildScene({MakeMission()});
    }

    MissionConfigBase& MakeMission() {
        auto& mission = Asset::Create<SimpleMission>();
        mission.missionId = "Test";
        mission.title = "Test";
        mission.sceneName = kLevel;
        mission.startPosition.position = kStart;
        mission.teleportPosition.position = {0, -40, 0};
        mission.exitPosition.position = {10, 0, 0};
        Object& boss = Object::Create("Boss");
        test::BossParts parts(boss);
        // The boss is published under a name before the mission refers to its manager, so the
        // mission holds a template and not a boss already in the fight.
        engine::Resources::Publish("Boss", boss);
        mission.bossObject = parts.manager;
        for (int reward = 0; reward < 3; ++reward) {
            auto& award = Asset::Create<TimedReward>();
            award.paid = &paid_;
            award.told = &told_;
            mission.m_RewardList.emplace_back(award);
        }
        return mission;
    }

    void MakeTemplates() {
        Object& mark = Object::Create("Mark");
        mark.Add<MarkForMiniMap>();
        engine::Resources::Publish("Mark", mark);
        mark_ = mark;
        Object& trigger = Object::Create("Trigger");
        trigger.Add<engine::BoxCollider>().SetTrigger(true);
        trigger.Add<TriggerPoint>();
        engine::Resources::Publish("Trigger", trigger);
        trigger_ = trigger;
    }

    // Can be called again within a test: it replaces the manager and the variables with new ones,
    // but the event counters carry on from their old values.
    void BuildScene(std::vector<Ref<MissionConfigBase>> missions) {
        auto& list = Asset::Create<MissionList>();
        list.m_Details = std::move(missions);
        Object& root = Object::Create("Missions");
        // Kept inactive until every reference below is set, and switched on as the last step, so
        // the manager does not wake up half wired.
        root.SetActive(false);
        manager_ = root.Add<MissionManager>();
        for (auto [channel, count] : {std::pair{&manager_->OnMissionSelected, &selected_},
                                      {&manager_->OnMissionComplete, &completed_},
                                      {&manager_->OnMissionDefeate, &defeated_},
                                      {&manager_->OnMissionStarted, &started_},
                                      {&manager_->OnMissionEnded, &ended_}}) {
            *channel = Asset::Create<GameEvent>();
            auto& listener = root.CreateChild("Listener").Add<GameEventListener>();
            listener.Event = *channel;
            // The pointer to the counter is captured by value, because the loop variable is gone
            // after each pass while the counter lives as long as the fixture.
            listener.Response.Add(&listener, [count] { ++*count; });
        }
        manager_->m_MarkObject = mark_;
        manager_->m_TriggerPointObject = trigger_;
        // The holders stand off the origin on purpose. A mark placed at the mission's position
        // relative to its holder would end up at (55, 0, 0) instead of (50, 0, 0), and the
        // position test would notice.
        manager_->m_MarkHolder = root.CreateChild("Marks", {5, 0, 0});
        manager_->m_TriggerHolder = root.CreateChild("Triggers", {0, 0, 5});
        manager_->m_MissionsConfigs = list;
        variables_ = Asset::Create<MissionManagerVariables>();
        manager_->m_Variables = variables_;
        manager_->m_TeleportPlatform = root.CreateChild("Platform");
        manager_->m_PlayerPosition = walker_;
        root.SetActive(true);
    }

    /// Walks a character into the mission's start point.
    void Enter() {
        // Moves away first, so that each call is a new entry even if the character already stands
        // on the start point. The short runs give physics time to notice both the leaving and the
        // entering.
        walker_->SetPosition({0, 0, -20});
        RunSeconds(0.1f);
        walker_->SetPosition(kStart);
        RunSeconds(0.1f);
    }

    bool LevelLoaded() { return engine::TryFindObject("Floor") != nullptr; }

    std::optional<test::IdlePlayer> player_;
    Ref<Object> walker_, mark_, trigger_;
    Ref<MissionManager> manager_;
    Ref<MissionManagerVariables> variables_;
    std::vector<float> paid_;
    std::vector<float> told_;
    int selected_ = 0, completed_ = 0, defeated_ = 0, started_ = 0, ended_ = 0;
};

TEST_F(MissionTest, StartPointsStandWhereTheMissionsSayAndAnEmptyListHasNone) {
    ASSERT_EQ(variables_->Count(), 1);
    EXPECT_EQ((*variables_)[0].startPointTrigger->Host().Position(), kStart);
    EXPECT_EQ((*variables_)[0].markStartPoint->Host().Position(), kStart);
    // With a single mission in the list, it is current from the outset, before anyone has entered
    // its start point.
    EXPECT_TRUE(variables_->m_CurrentMission);

    BuildScene({});
    EXPECT_EQ(variables_->Count(), 0);
    EXPECT_FALSE(variables_->m_CurrentMission);
}

TEST_F(MissionTest, AStartPointFiresOnceAndRearmsOnlyAfterTheChoiceWithThePlayerAway) {
    Enter();
    EXPECT_EQ(selected_, 1);
    // The offer has been neither accepted nor rejected, so walking in again must not raise it a
    // second time.
    Enter();
    EXPECT_EQ(selected_, 1);

    manager_->UserRejectMission();
    walker_->SetPosition(kStart + Vec3{3, 0, 0});  // near enough to keep it disarmed
    // Seven seconds at 3 m change nothing, whereas about one second at 6 m is enough below:
    // distance decides, not time alone.
    RunSeconds(7);
    EXPECT_TRUE((*variables_)[0].startPointTrigger->triggered);
    walker_->SetPosition(kStart + Vec3{6, 0, 0});
    RunSeconds(1.1f);
    EXPECT_FALSE((*variables_)[0].startPointTrigger->triggered);
    Enter();
    EXPECT_EQ(selected_, 2);
    // Reaching a start point only offers the mission. Nothing runs until the player confirms.
    EXPECT_TRUE(manager_->MissionInactive());
}

TEST_F(MissionTest, OnlyADeathInTheFightDefeatsTheMission) {
    Enter();
    // A death before the confirmation, like the one during the transition below, must leave the
    // defeat counter at 0 and must not stop the mission from going ahead.
    manager_->UserDieHadler();
    manager_->UserConfirmMission();
    // The level and the boss are there within two frames, well before the fight begins.
    RunFrames(2);
    EXPECT_EQ(manager_->State(), MissionState::TimedTransition);
    EXPECT_TRUE(LevelLoaded());
    EXPECT_TRUE(variables_->m_CurrentBoss);
    manager_->UserDieHadler();
    EXPECT_EQ(defeated_, 0);

    RunSeconds(3.1f);
    EXPECT_EQ(started_, 1);
    // The start is announced before the state becomes Playing, so the test needs this further
    // wait. The two waits add up to the 4.2 seconds that other tests use to reach the fight.
    RunSeconds(1.1f);
    ASSERT_EQ(manager_->State(), MissionState::Playing);
    manager_->UserDieHadler();
    EXPECT_EQ(defeated_, 1);
    // A defeat has no rewards to tell, so the mission ends and the level is unloaded within two
    // frames.
    RunFrames(2);
    EXPECT_EQ(ended_, 1);
    EXPECT_TRUE(manager_->MissionInactive());
    EXPECT_FALSE(LevelLoaded());
    EXPECT_FALSE(variables_->m_CurrentBoss);
}

TEST_F(MissionTest, AWinPaysTheRewardsAtOnceTellsThemASecondApartThenEndsOnceEvenIfThePlayerDies) {
    Enter();
    manager_->UserConfirmMission();
    RunSeconds(4.2f);
    ASSERT_EQ(manager_->State(), MissionState::Playing);

    const float death = Time::Now();
    // One blow far above the boss's health. Its death is handled inside this call, so all three
    // payments and the first announcement carry the current time.
    variables_->m_CurrentBoss->m_HitEntity->OnHit(DamageType::Bullet, nullptr, 1e6f, {}, {}, 0);
    EXPECT_THAT(paid_, testing::Each(death));
    // The size is checked separately because Each also accepts an empty list.
    ASSERT_EQ(paid_.size(), 3u);
    ASSERT_EQ(told_.size(), 1u);
    RunSeconds(2.5f);
    manager_->UserDieHadler();  // the boss is dead: the mission is won
    // By now 5.5 seconds have passed since the death. The announcements came at about 0, 1 and 2
    // seconds, and completion is due 4 seconds after the last one, at about 6.
    RunSeconds(3);
    ASSERT_EQ(told_.size(), 3u);
    EXPECT_NEAR(told_[1] - told_[0], 1, 0.05f);
    EXPECT_NEAR(told_[2] - told_[1], 1, 0.05f);
    EXPECT_NEAR(told_[0], death, 0.05f);
    EXPECT_EQ(paid_.size(), 3u);
    EXPECT_EQ(completed_, 0);
    EXPECT_TRUE(RunUntil([&] { return completed_ == 1; }, 1.1f));
    EXPECT_NEAR(Time::Now() - told_[2], 4, 0.05f);
    // Completion does not end the mission yet: the state stays Playing for up to another second,
    // then a timed transition runs with the level still loaded, and only after that is the end
    // announced.
    EXPECT_EQ(manager_->State(), MissionState::Playing);
    EXPECT_TRUE(RunUntil([&] { return manager_->State() == MissionState::TimedTransition; }, 1.1f));
    EXPECT_TRUE(LevelLoaded());
    EXPECT_TRUE(RunUntil([&] { return ended_ == 1; }, 3.1f));
    EXPECT_EQ(defeated_, 0);
    EXPECT_EQ(variables_->m_CurrentMission->CompleteCount, 1);
    // The level goes one frame after the end is announced, so it cannot be checked in the same
    // frame.
    RunFrames(1);
    EXPECT_FALSE(LevelLoaded());
}

TEST_F(MissionTest, AStillLoadedLevelIsNotLoadedAgain) {
    Enter();
    manager_->UserConfirmMission();
    RunSeconds(4.2f);
    // Asks for the load directly while the level from the confirmed mission is still there.
    // Exactly one logged error is expected, with the message's own spelling.
    manager_->LazyLoadItems();
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("Last Mission level not unload!!! Fix TI!!!!!")));
}

TEST_F(MissionTest, TheCountOfWinsOutlivesTheRun) {
    MissionConfigBase& mission = *variables_->m_CurrentMission;
    mission.IncreaseComleteCount();
    mission.IncreaseComleteCount();
    Restart();
    // A new asset with the same id cannot have the count in memory, so the 2 must come from
    // storage, where the id is the key.
    auto& again = Asset::Create<SimpleMission>();
    again.missionId = "Test";
    again.Load();
    EXPECT_EQ(again.CompleteCount, 2);
}

TEST_F(MissionTest, AWinInALaterRunCountsOnFromTheStoredWins) {
    variables_->m_CurrentMission->IncreaseComleteCount();
    Restart();
    // As content does: made in play, and so enabled, before its id is set.
    auto& again = Asset::Create<SimpleMission>();
    again.missionId = "Test";
    // No Load is called first. The win must still be added to the stored 1, giving 2, and not
    // start again from 0 and overwrite it with 1.
    again.IncreaseComleteCount();
    EXPECT_EQ(engine::Preferences::GetInt("Test", 0), 2);
}

TEST_F(MissionTest, ARewardWithoutThePlayersFiguresPaysNothingAndSaysWhy) {
    auto& reward = Asset::Create<SimpleReward>();
    // With no PlayerInfoManager present, the award has to log the reason and return without
    // throwing.
    reward.Award();
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("PlayerInfoManager.Instance - not init")));
}

}  // namespace
}  // namespace game
