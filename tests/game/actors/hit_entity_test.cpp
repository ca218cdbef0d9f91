/*
 * Hits, kills and revives bodies, and checks the damage recorded, the events raised and what jobs
 * and quests make of a death. Victims come from one helper that starts a life, and most hits go
 * through another that leaves out attacker, place and push. The later tests add managers and
 * follow a kill on to rewards and task counters, so these must be set up before the first victim
 * dies.
 */
#include "game/actors/damage/hit_entity.h"

#include "engine/content/text_asset.h"
#include "game/player/entity_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/jobs/job_manager.h"
#include "game/quests/model/game_event_manager.h"
#include "game/quests/model/qwest.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class HitEntityTest : public test::EngineTest {
protected:
    static HitEntity& MakeVictim() {
        // A victim starts with 100 health, so an undefended hit of 100 kills it.
        HitEntity& victim = Make<HitEntity>();
        victim.Initialization(true, true);
        return victim;
    }

    static void Hit(HitEntity& victim, DamageType type, float damage, float pierce = 0) {
        victim.OnHit(type, nullptr, damage, {}, {}, pierce);
    }
};

TEST_F(HitEntityTest, DefenceTakesOffItsShareLessWhatTheAttackPierces) {
    HitEntity& victim = MakeVictim();
    // Four heavy hits follow on the same victim, which would otherwise die of the first.
    victim.Immortal = true;
    victim.Defence.SetValue(DamageType::Bullet, 0.5f);
    // Type, pierce and expected damage of a hit of 100. Against a defence of 0.5, a pierce of 0.2
    // leaves 0.3, so 70 gets through; a pierce of 0.6 leaves no defence rather than a negative
    // one, so damage stops at 100.
    const std::tuple<DamageType, float, float> cases[] = {{DamageType::Bullet, 0, 50},
                                                          {DamageType::Bullet, 0.2f, 70},
                                                          {DamageType::Bullet, 0.6f, 100},
                                                          {DamageType::Water, 0, 100}};
    for (const auto& [type, pierce, damage] : cases) {
        Hit(victim, type, 100, pierce);
        EXPECT_FLOAT_EQ(victim.LastDamage, damage);
    }
    EXPECT_EQ(victim.Health.Current, 100) << "an immortal only records its hits";
}

TEST_F(HitEntityTest, DefencesAddUpWithinTheirLimits) {
    Defence vest;
    vest.SetValue(DamageType::Bullet, 3);
    // A single value is held at 1, but a sum may pass it: 1 + 1 stays 2. At the other end 0.25 - 1
    // is held at 0.
    EXPECT_EQ(vest.GetValue(DamageType::Bullet), 1);
    EXPECT_EQ((vest + vest).GetValue(DamageType::Bullet), 2);
    EXPECT_EQ((vest * 0.25f - vest).GetValue(DamageType::Bullet), 0);
}

TEST_F(HitEntityTest, DiesOnceUntilItIsResurrected) {
    HitEntity& victim = MakeVictim();
    // Dying outright must work in spite of a defence against its own damage type.
    victim.Defence.SetValue(DamageType::Instant, 0.5f);
    std::vector<std::string> heard;
    victim.OnHitEvent.Add(&victim, [&](auto) { heard.push_back("hit"); });
    victim.DiedEvent.Add(&victim, [&] { heard.push_back("died"); });
    victim.DamageEvent.Add(&victim, [&](float, auto) { heard.push_back("damaged"); });
    victim.ResurrectedEvent.Add(&victim, [&] { heard.push_back("back"); });

    victim.Die();
    // The victim is already dead, so this hit must raise no event.
    Hit(victim, DamageType::Bullet, 10);
    EXPECT_TRUE(EntityManager::Instance()->EntityWasKilled(victim));
    EXPECT_FALSE(EntityManager::Instance()->Find({}, 5, "Ignored"));

    victim.Resurrect(true);
    victim.Resurrect(true);
    // Death is heard as a hit, then the end, then the damage. The second resurrection finds a
    // living victim and adds nothing.
    EXPECT_THAT(heard, ElementsAre("hit", "died", "damaged", "back"));
    EXPECT_EQ(victim.Health.Current, 100);
    EXPECT_EQ(EntityManager::Instance()->Find({}, 5, "Ignored"), victim);
}

// A pooled body is set up again for each life, and must not be thrown, credited or blamed for the last one's end.
TEST_F(HitEntityTest, ALifeStartsWithoutTheLastOnesHit) {
    HitEntity& victim = MakeVictim();
    HitEntity& attacker = MakeVictim();
    victim.KilledByAbillity = WeaponNameList::Ability;
    // Leaves behind an attacker, a push, a damage type and an amount, all of which the next life
    // must not see.
    victim.OnHit(DamageType::MeleeHit, attacker, 100, {}, Vec3::Up() * 5, 0);
    ASSERT_TRUE(victim.IsDead());

    // The new life starts straight from the dead body, without a resurrection in between.
    victim.Initialization(true, true);
    EXPECT_EQ(victim.KilledByAbillity, WeaponNameList::None);
    EXPECT_EQ(victim.LastHitVector, Vec3::Zero());
    EXPECT_EQ(victim.LastDamage, 0);
    EXPECT_FALSE(victim.LastHitOwner);
    EXPECT_EQ(victim.LastDamageType, DamageType::Instant);
}

TEST_F(HitEntityTest, KillsAdvanceTheJobOfTheirKindWhichPaysOnce) {
    Make<PlayerInfoManager>();
    JobManager& jobs = Make<JobManager>();
    jobs.SerializedJob = Asset::Create<engine::TextAsset>();
    // A job's code joins the kind of deed and its object with an underscore, and maxPart is how
    // often it must be done.
    jobs.SerializedJob->Text = R"({"Job":[
        {"codeJob":"Kill_MeleeHit","maxPart":2,"numberOfReward":300,"typeReward":"Money"},
        {"codeJob":"Kill_Bullet","maxPart":1,"numberOfReward":5,"typeReward":"Gem"},
        {"codeJob":"Use_GroundSlam","maxPart":1,"numberOfReward":1,"typeReward":"Gem"}]})";
    jobs.Init();

    // The second kill completes the job and pays 300; the third must not pay again.
    for (int kill = 0; kill < 3; ++kill) Hit(MakeVictim(), DamageType::MeleeHit, 100);
    EXPECT_EQ(PlayerInfoManager::Money(), 300);
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);

    Hit(MakeVictim(), DamageType::Bullet, 100);
    // The name is given with a space, yet has to match the job written as GroundSlam. Its 1 gem
    // and the 5 for the bullet kill make 6.
    jobs.ProcessChangingJob("Use", "Ground Slam");
    EXPECT_EQ(PlayerInfoManager::Gems(), 6);
    // That was the last open job of the three, so the set starts over with its progress at zero.
    EXPECT_EQ(jobs.GetJobFromCurrentJob("Kill", "MeleeHit")->currentPart, 0) << "a finished set is drawn anew";
}

// Counts the kills it is told of, and serves both as a quest's task and as an achievement.
struct KillCounter : BaseTask {
    int Kills = 0;
    void NpcKilledEvent(Vec3, Faction, Ref<HitEntity>, Ref<HitEntity>) override { ++Kills; }
};

TEST_F(HitEntityTest, QuestsHearOfAKillUnlessAnotherIsTimed) {
    GameEventManager& events = Make<GameEventManager>();
    Qwest quests[2];
    const std::shared_ptr<KillCounter> tasks[] = {std::make_shared<KillCounter>(), std::make_shared<KillCounter>()};
    for (const int i : {0, 1}) {
        quests[i].TasksList = {tasks[i]};
        // The quest is initialised after its task list is filled and before the manager gets it.
        quests[i].Init();
        events.ActiveQwests.push_back(quests[i]);
    }
    KillCounter achievement;
    events.activeAchievements.push_back(achievement);

    MakeVictim().Die();
    // From here on the second quest is timed, so the first no longer hears of kills.
    events.CurrentTimeQwest = quests[1];
    MakeVictim().Die();

    EXPECT_EQ(tasks[0]->Kills, 1);
    EXPECT_EQ(tasks[1]->Kills, 2);
    // Achievements hear of both deaths, whether a quest is timed or not.
    EXPECT_EQ(achievement.Kills, 2);
}

}  // namespace
}  // namespace game
