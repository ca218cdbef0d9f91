/*
 * Drives the player's counters, levels, stats and profile clearing through their public calls,
 * then compares what is held in memory with what has reached the stored profile. Experience turns
 * into levels and upgrade points, and points pick a stat's value from an upgrade table. The
 * counters live in memory and are written to the profile only at certain moments, so many tests
 * read both sides. The managers must exist before a counter is touched, which the fixture sees to,
 * and after a restart they have to be made again.
 */
#include <climits>

#include "engine/content/scenes.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/profile_transaction.h"
#include "game/player/stats/level_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/player/stats/stats_manager.h"
#include "game/player/stats/upgrade_list.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using Counter = PlayerInfoType;
using Counters = PlayerInfoManager;

class ProgressTest : public test::EngineTest {
protected:
    // Runs before each test body, so the managers are in place when the first counter is used.
    ProgressTest() { EnterGame(); }

    // Makes both managers inside a fresh scene and only then raises Loaded, so that they are there
    // to hear it. A test that calls Restart() calls this again before it reads a counter.
    static void EnterGame() {
        engine::Scene& scene = engine::Scenes::StartEmpty("Game");
        Make<Counters>();
        Make<LevelManager>();
        engine::Scenes::Loaded().Raise(scene);
    }

    // Reads the saved profile and not the counter in memory. A difference between the two means
    // that a change has not been written yet.
    static int Stored(const char* key) { return BaseProfile::GetValue<int>(key); }
};

TEST_F(ProgressTest, CountersStayWithinTheirLimits) {
    // Each row is a counter, the value written and the value kept. A value outside the range lands
    // on the nearest limit: 9 becomes VIP level 5, -10 money becomes 0, and the spent total is
    // held within a million on either side of zero.
    const std::tuple<Counter, int, int> cases[] = {
        {Counter::VipLvL, 9, 5},
        {Counter::Money, -10, 0},
        {Counter::LvL, 0, 1},
        {Counter::TotalSpentMoney, INT_MIN, -1'000'000},
        {Counter::TotalSpentMoney, INT_MAX, 1'000'000},
    };
    for (const auto& [counter, written, kept] : cases) {
        Counters::Set(counter, written);
        EXPECT_EQ(Counters::Get(counter), kept) << engine::EnumName(counter);
    }
    // The loop above left the VIP level at 5. It goes back to 0 so that no bonus can change the
    // exact sums that follow.
    Counters::SetVipLevel(0);
    // Money stands at 0 after the clamped -10, so the result is exactly this amount. 16,777,217 is
    // 2^24 + 1, the first whole number that a 32-bit float cannot hold.
    Counters::Instance()->ChangeInfoValue(Counter::Money, 16'777'217, true);
    EXPECT_EQ(Counters::Money(), 16'777'217) << "a float would have rounded it";
    // Either addition would overflow an int if it were summed plainly, and the balance must stop
    // at its maximum instead. The second round adds to a balance that is already full.
    for (int i = 0; i < 2; ++i) Counters::Instance()->ChangeInfoValue(Counter::Money, INT_MAX, true);
    EXPECT_EQ(Counters::Money(), Counters::MoneyMaxValue);
}

TEST_F(ProgressTest, MoneyIsSavedByTheThousandAndWhenTheAppPauses) {
    // 999 is one short of the step and stays in memory. One more makes 1000 and is written.
    // Spending 500 then leaves 500 in memory and 1000 in the profile.
    Counters::Add(Counter::Money, 999);
    EXPECT_EQ(Stored("MoneyPlayerInfo"), 0);
    Counters::Add(Counter::Money, 1);
    EXPECT_EQ(Stored("MoneyPlayerInfo"), 1000);
    Counters::Add(Counter::Money, -500);
    EXPECT_EQ(Stored("MoneyPlayerInfo"), 1000);

    // The restart writes the 500 that was only in memory. The received total stays at 1000, since
    // spending does not lower it.
    Restart();
    EnterGame();
    EXPECT_EQ(Counters::Money(), 500);
    EXPECT_EQ(Counters::TotalReceivedMoney(), 1000);
}

TEST_F(ProgressTest, ATotalIsStoredOnlyWithItsBalanceAndAPaymentAtOnce) {
    Counters::Add(Counter::Money, 500);
    EXPECT_EQ(Stored("MoneyPlayerInfo"), 0);
    EXPECT_EQ(Stored("TotalReceivedMoneyPlayerInfo"), 0) << "the total waits for its balance";
    {
        // The payment commits when this scope closes. Both the balance and its total are then
        // stored as 500 + 100 = 600, although that is below the thousand.
        const ProfileTransaction payment;
        Counters::Add(Counter::Money, 100);
    }
    EXPECT_EQ(Stored("MoneyPlayerInfo"), 600) << "whatever the step";
    EXPECT_EQ(Stored("TotalReceivedMoneyPlayerInfo"), 600);

    // Gems do not wait for a step: five are stored at once, together with their received total.
    Counters::Add(Counter::Gems, 5);
    EXPECT_EQ(Stored("GemsPlayerInfo"), 5);
    EXPECT_EQ(Stored("AllReceivedGemsPlayerInfo"), 5);
    Counters::AddSpendGems(-5);
    EXPECT_EQ(Stored("TotalSpentGemsPlayerInfo"), 0) << "spending alone is written by the next full save";
}

TEST_F(ProgressTest, ExperienceCrossesAsManyLevelsAsItPaysFor) {
    LevelManager& levels = *LevelManager::Instance();
    // Level 1 costs 1100, so 1099 is one short. The next 1901 bring the sum to 3000, which pays
    // 1100 and then 1210, leaves 690 and gives one point for each level. The third level costs a
    // tenth more again, 1331.
    levels.AddExperience(1099, false);
    EXPECT_EQ(Counters::Level(), 1);
    levels.AddExperience(1901, false);
    EXPECT_EQ(Counters::Level(), 3);
    EXPECT_EQ(Counters::Experience(), 3000 - 1100 - 1210);
    EXPECT_EQ(Counters::UpgradePoints(), 2);
    EXPECT_EQ(levels.ExpForNextLevel, 1331);

    // With VIP level 5 and the flag set, 100 counts as 200. The sum of 890 is still below 1331, so
    // the level does not move.
    Counters::SetVipLevel(5);
    levels.AddExperience(100, true);
    EXPECT_EQ(Counters::Experience(), 690 + 200);

    // A whole level's worth of experience does not lift the level above 50, yet the points now
    // stand at 3, one more than before the jump.
    Counters::SetLevel(50);
    levels.AddExperience(levels.CalculateExpForLvl(50, 1000), false);
    EXPECT_EQ(Counters::Level(), 50);
    EXPECT_EQ(Counters::UpgradePoints(), 3);
}

TEST_F(ProgressTest, SpentPointsPickAStatsValueWithinItsTable) {
    StatsManager stats;
    stats.upgradeValues = Asset::Create<UpgradeList>();
    // Only Stamina has a row, so Init reports the missing Health row as a gap and that stat reads
    // 0.
    stats.upgradeValues->Add({.stat = StatsList::Stamina, .values = {60, 120, 180}, .bonusvalue = 0.5f});
    stats.Init();
    EXPECT_EQ(stats.GetPlayerStat(StatsList::Health), 0);
    EXPECT_THAT(Gaps(), testing::ElementsAre(testing::HasSubstr("stat row 'Health'")));

    // The points index the row's values and the bonus is added: 1 gives 120 + 0.5. An index past
    // either end takes the nearest value, so 99 gives 180.5 and -3 gives 60.5. Emptying the stat
    // first shows that SaveStat also fills it.
    for (const auto& [points, value] : {std::pair{1, 120.5f}, {99, 180.5f}, {-3, 60.5f}}) {
        stats.stamina.Set(0);
        StatsManager::SaveStat(StatsList::Stamina, points);
        EXPECT_EQ(stats.stamina.Current, value);
    }

    stats.stamina.Set(0);
    // 1500 fixed steps make up the half minute, which is 0.02 seconds a step.
    for (int step = 0; step < 1500; ++step) stats.stamina.DoFixedUpdate();
    EXPECT_NEAR(stats.stamina.Current, stats.stamina.Max / 2, 0.01f) << "half of it comes back in half a minute";
    // One step restores about a 3000th of the maximum, some 0.02 here. That is more than the
    // missing 0.01, so the value has to stop at the maximum.
    stats.stamina.Set(stats.stamina.Max - 0.01f);
    stats.stamina.DoFixedUpdate();
    EXPECT_EQ(stats.stamina.Current, stats.stamina.Max);
}

TEST_F(ProgressTest, ANewGameForgetsProgressAndKeepsSettingsAndGems) {
    // Clearing treats keys in three ways: these lose their key, the next group keeps it, and the
    // last group holds arrays that read back empty.
    const std::vector<std::string> forgotten{"Stamina",      "Glock",   "QwestStatus",
                                             "SkipTraining", "Loadout", "MainVehicle"};
    const std::vector<std::string> kept{"MusicVolume", "AutoAim", "BodyArmor"};
    const std::vector<std::string> emptied{"BoughtItemsKeys", "GemsBoughtItemsKeys", "PlayerRelationsFactions"};
    for (const auto& key : forgotten) BaseProfile::StoreValue(1, key);
    for (const auto& key : kept) BaseProfile::StoreValue(1, key);
    for (const auto& key : emptied) BaseProfile::StoreArray(std::vector{1}, key);
    // The balance is 30 before the clearing and 50 after it, so spent gems come back up to the
    // total received. Money drops to 0, while its received and spent totals survive.
    Counters::Add(Counter::Gems, 50);
    Counters::Add(Counter::Gems, -20);
    Counters::Add(Counter::Money, 5000);
    Counters::AddSpendMoney(-300);
    LevelManager::Instance()->LevelUp();

    BaseProfile::ClearBaseProfileWithoutSystemSettings();

    for (const auto& key : forgotten) EXPECT_FALSE(BaseProfile::HasKey(key)) << key;
    for (const auto& key : kept) EXPECT_TRUE(BaseProfile::HasKey(key)) << key;
    for (const auto& key : emptied) EXPECT_THAT(BaseProfile::ResolveArray<int>(key), testing::IsEmpty()) << key;
    EXPECT_EQ(Counters::Gems(), 50);
    EXPECT_EQ(Counters::Money(), 0);
    EXPECT_EQ(Counters::Level(), 1);
    EXPECT_EQ(Counters::TotalReceivedMoney(), 5000);
    EXPECT_EQ(Counters::Get(Counter::TotalSpentMoney), -300);
}

}  // namespace
}  // namespace game
