/*
 * Follows how the player's standing with each faction changes with crimes, attacks and time, and
 * how it is saved. The fixture builds the relation tables, hands them to an idle manager and then
 * wakes it; the tests act on that manager and read single standings back. One scene can be built
 * again after a restart, which is how saving is checked.
 */
#include "game/actors/damage/hit_entity.h"
#include "game/actors/factions/factions_manager.h"
#include "game/actors/factions/relation_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/services/remote_config_control.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using enum Faction;
using enum Relations;

class FactionsTest : public test::EngineTest {
protected:
    FactionsTest() { BuildScene(); }

    template <class T>
    static T& MakeIdle() {
        // Switched off before the component is added, so that its hooks do not run until the
        // object is switched on.
        Object& object = Object::Create();
        object.SetActive(false);
        return object.Add<T>();
    }

    void BuildScene() {
        Make<PoolManager>();
        Make<RemoteConfigControl>().SetEnabled(false);
        TutorialManager::instance = MakeIdle<TutorialManager>();
        TutorialGate::instance = TutorialManager::instance;
        // Crimes are ignored until the tutorial is finished, so the other tests need this set.
        TutorialManager::instance->finishedTutorial = true;

        auto& tables = Asset::Create<RelationManager>();
        tables.m_DefaultPlayerRaltions = Asset::Create<PlayerRelationsList>();
        tables.m_DefaultPlayerRaltions->Add({Gang, -10});
        tables.m_DefaultNPCRelations = Asset::Create<NpcRelationsList>();
        // Each pair is listed in one order only. Pairs left out are neutral, as Gang and Military
        // are, but a faction is friendly with itself even when unlisted, as Gang is.
        tables.m_DefaultNPCRelations->m_Details = {
            {Police, Police, Friendly}, {Civilian, Police, Friendly}, {Police, Gang, Hostile}};
        tables.m_PlayerRelationsListVariable = Asset::Create<PlayerRelationsList>();
        tables.m_NPCRelationsListVariable = Asset::Create<NpcRelationsList>();
        tables.LoadDefaultPlayerRelationValues();
        tables.LoadDefaultNPCRelationValues();

        factions_ = MakeIdle<FactionsManager>();
        factions_->m_RelationManager = tables;
        // Waking the manager comes last, since its tables must be in place by then.
        factions_->Host().SetActive(true);
    }

    float Standing(Faction faction) const { return factions_->GetPlayerRelationsValue(faction); }

    Ref<FactionsManager> factions_;
};

TEST_F(FactionsTest, RelationsHoldInBothDirections) {
    // These two sit at the edges: -9.5 is still neutral, while -10, the gang's default, is hostile
    // and 10 is friendly.
    factions_->ChangePlayerRelations(Mafia, -9.5f);
    factions_->ChangePlayerRelations(Yakuza, 10.0f);
    const std::tuple<Faction, Faction, Relations> cases[] = {
        {NoneFaction, NoneFaction, Neutral}, {Gang, Gang, Friendly},           {Gang, Police, Hostile},
        {Gang, Military, Neutral},           {Faction::Player, Gang, Hostile}, {Faction::Player, Mafia, Neutral},
        {Faction::Player, Yakuza, Friendly},
    };
    for (const auto& [first, second, expected] : cases) {
        EXPECT_EQ(factions_->GetRelations(first, second), expected);
        EXPECT_EQ(factions_->GetRelations(second, first), expected);
    }
}

TEST_F(FactionsTest, HeatStopsRisingOnceHostileAndCoolsOnlyAfterAQuietSpell) {
    for (int crime = 0; crime < 4; ++crime) factions_->CommitedACrime();
    // Each crime takes 3. After three the standing is -9, not yet hostile, so the fourth still
    // counts and gives -12.
    EXPECT_EQ(Standing(Police), -12);
    EXPECT_EQ(Standing(Civilian), -12);
    EXPECT_EQ(Standing(Gang), -10);

    RunSeconds(15);
    // This crime no longer lowers the standing, but it starts the quiet spell afresh.
    factions_->CommitedACrime();
    RunSeconds(19.5f);
    EXPECT_EQ(Standing(Police), -12);
    RunSeconds(5);
    // Now 24.5 seconds have passed since the last crime. Cooling by half a point a second after 20
    // quiet seconds gives 4.5 * 0.5 = 2.25, and -12 + 2.25 = -9.75.
    EXPECT_NEAR(Standing(Police), -9.75f, 0.3f);
    RunSeconds(30);
    EXPECT_EQ(Standing(Police), 0);
    EXPECT_EQ(Standing(Civilian), 0);
}

TEST_F(FactionsTest, NothingIsACrimeDuringTheTutorial) {
    TutorialManager::instance->finishedTutorial = false;
    factions_->CommitedACrime();
    EXPECT_EQ(Standing(Police), 0);
}

TEST_F(FactionsTest, AProtectedVictimCountsOnceInEachLife) {
    PoolManager& pool = *PoolManager::Instance();
    const Ref<HitEntity> person = Make<HitEntity>("Person");
    const Ref<HitEntity> victim = pool.GetFromPool(person);

    // An attack on a gang member costs nothing, and must not use up the one count of this life
    // either.
    victim->Faction = Gang;
    factions_->PlayerAttackHuman(*victim);
    EXPECT_EQ(Standing(Police), 0);

    victim->Faction = Civilian;
    factions_->PlayerAttackHuman(*victim);
    factions_->PlayerAttackHuman(*victim);
    EXPECT_EQ(Standing(Police), -3);

    pool.ReturnToPool(victim);
    // The pool has to hand back the same object, or the second count would prove nothing about a
    // new life.
    ASSERT_EQ(pool.GetFromPool(person), victim);
    factions_->PlayerAttackHuman(*victim);
    EXPECT_EQ(Standing(Police), -6);
}

TEST_F(FactionsTest, SavingKeepsAllButTheHeatUntilANewGame) {
    factions_->ChangePlayerRelations(Gang, 6.0f);
    factions_->ChangePlayerRelations(Mafia, 3.0f);
    factions_->CommitedACrime();
    factions_->SavePlayerRelations();

    Restart();
    BuildScene();
    // The default of -10 plus 6 was saved as -4, while the crime's -3 with the police was not.
    EXPECT_EQ(Standing(Gang), -4);
    EXPECT_EQ(Standing(Mafia), 3);
    EXPECT_EQ(Standing(Police), 0);

    // The saved values are cleared without a manager, and the next scene starts from the defaults.
    FactionsManager::ClearPlayerRelations();
    Restart();
    BuildScene();
    EXPECT_EQ(Standing(Gang), -10);
}

}  // namespace
}  // namespace game
