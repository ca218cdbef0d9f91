/*
 * Checks session counting and the saved play record on simulated time. Each test makes a manager,
 * lets time pass or writes saved values, and then reads the manager's fields. Restart followed by
 * a new Make shows what survives in the saved values.
 */
#include "engine/storage/preferences.h"
#include "game/core/session/data_manager.h"
#include "game/core/session/database.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Preferences;
using engine::Runtime;
using testing::HasSubstr;

using SessionTest = test::EngineTest;

TEST_F(SessionTest, ASessionIsTenSecondsInFrontAfterHalfAnHourAway) {
    const Data_Manager& manager = Make<Data_Manager>();
    // One long frame while paused stands for the absence. The 11 seconds after it outlast the ten
    // a session needs, so a session that is due has been counted by the return.
    const auto sessionsAfterBeingAway = [&](double minutes) {
        Runtime::Pause();
        Runtime::RunFrame(minutes * 60);
        Runtime::Resume();
        RunSeconds(11);
        return manager.data.session;
    };

    RunSeconds(9);
    EXPECT_EQ(manager.data.session, 0);
    RunSeconds(2);
    EXPECT_EQ(manager.data.session, 1);
    EXPECT_EQ(sessionsAfterBeingAway(10), 1);
    EXPECT_EQ(sessionsAfterBeingAway(31), 2);

    Restart();
    EXPECT_EQ(Make<Data_Manager>().data.session, 2);
}

TEST_F(SessionTest, TheDatabaseCountsPlayTimeAndDays) {
    Database& fresh = Make<Database>();
    EXPECT_TRUE(fresh.isFirstSession);
    EXPECT_THAT(Preferences::GetString("DATABASE"), HasSubstr(R"("haptic":true,"hopSkins":[true,false,)"));
    fresh.UnlockSkinHop(26);
    EXPECT_THROW(fresh.UnlockSkinHop(27), engine::Error);
    RunSeconds(3.5f);
    // Moving the first date back by 2.5 days yields 2 active days below: part days are dropped, as
    // 3.5 seconds of play become 3.
    Preferences::SetString("DATE_INITIALIZED", engine::Calendar::LocalNow().PlusSeconds(-2.5 * 24 * 3600).ToText());

    Restart();
    const Database& later = Make<Database>();
    EXPECT_FALSE(later.isFirstSession);
    EXPECT_EQ(later.database.timePlay, 3);
    EXPECT_EQ(later.database.curHop, 26);
    EXPECT_EQ(later.dayActive, 2);
}

TEST_F(SessionTest, DamagedRecordsStartAnew) {
    for (const char* key : {"DATABASE", "Data_User", "DATE_INITIALIZED"}) Preferences::SetString(key, "{\"level\":[");
    EXPECT_EQ(Make<Database>().database.GetLevelShow(), 1);
    EXPECT_EQ(Make<Data_Manager>().data.session, 0);
    EXPECT_TRUE(log_.Contains("DATABASE is damaged"));
}

}  // namespace
}  // namespace game
