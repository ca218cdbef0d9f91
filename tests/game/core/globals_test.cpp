/*
 * Checks the game-wide services for pausing, sound volume and time, which share state between
 * calls and partly keep it across a restart. Volume listeners record what a pause sends them, and
 * stored dates are set back from the current time to stand for time gone by.
 */
#include "game/core/globals/gameplay_utils.h"
#include "game/core/globals/sound_manager.h"
#include "game/core/globals/time_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Calendar;
using engine::DateTime;
using testing::ElementsAre;

using GlobalsTest = test::EngineTest;

TEST_F(GlobalsTest, APauseSilencesOnlyGameSoundsAndTheFirstScaleComesBack) {
    SoundManager& sounds = *SoundManager::Instance();
    sounds.SetSoundValue(0.5f);
    std::vector<float> plain, inGame;
    sounds.AddValueChangeByType(SoundManager::SoundType::Sound, {&sounds, [&](float v) { plain.push_back(v); }});
    sounds.AddValueChangeByType(SoundManager::SoundType::GameSound, {&sounds, [&](float v) { inGame.push_back(v); }});

    Time::SetScale(0.25f);
    GameplayUtils::PauseGame();
    // A second pause must not replace the remembered 0.25 with the scale of the pause. It does
    // notify the listeners again, hence three values each.
    GameplayUtils::PauseGame();
    EXPECT_TRUE(GameplayUtils::OnPause());
    GameplayUtils::ResumeGame();

    EXPECT_EQ(Time::Scale(), 0.25f);
    EXPECT_THAT(plain, ElementsAre(0.5f, 0.5f, 0.5f));
    EXPECT_THAT(inGame, ElementsAre(0, 0, 0.5f));
}

TEST_F(GlobalsTest, VolumesSurviveARestartAndMutesDoNot) {
    SoundManager::Instance()->SetValueByType(0.3f, SoundManager::SoundType::Music);
    SoundManager::Instance()->SetMusicMuted(true);
    Restart();
    EXPECT_EQ(SoundManager::Instance()->GetMusicValue(), 0.3f);
    EXPECT_EQ(SoundManager::Instance()->GetSoundValue(), 1);
    EXPECT_FALSE(SoundManager::Instance()->MusicMuted());
}

TEST_F(GlobalsTest, CoolDownsCountWholeSecondsAndSurviveAnyStoredTime) {
    // 7.5 seconds ago: 2.5 seconds remain of 10 and -2.5 of 5, both cut toward zero to 2 and -2.
    const int64_t start = Calendar::UtcNow().PlusSeconds(-7.5).Ticks;
    EXPECT_TRUE(TimeManager::OnCoolDown(start, 10));
    EXPECT_EQ(TimeManager::RemainingCooldawn(start, 10), 2);
    EXPECT_FALSE(TimeManager::OnCoolDown(start, 5));
    EXPECT_EQ(TimeManager::RemainingCooldawn(start, 5), -2);

    EXPECT_FALSE(TimeManager::AnotherDay(Calendar::UtcNow().Ticks));
    EXPECT_TRUE(TimeManager::AnotherDay(Calendar::UtcNow().Ticks - DateTime::kTicksPerDay));
    EXPECT_TRUE(TimeManager::AnotherDay(0));
    // At these extremes a plain subtraction or addition of ticks would overflow.
    EXPECT_FALSE(TimeManager::OnCoolDown(INT64_MIN, 10));
    EXPECT_TRUE(TimeManager::OnCoolDown(INT64_MAX, INT64_MAX));
}

TEST_F(GlobalsTest, TheDateOfTheFirstGameIsStoredOnce) {
    const DateTime first = TimeManager::GetDateOfTheFirstGame();
    // Time has to pass, or a date stored anew could equal the first.
    RunSeconds(2);
    EXPECT_EQ(TimeManager::GetDateOfTheFirstGame(), first);
    EXPECT_EQ(TimeManager::GetHoursFromFirstGame(), 0);

    // Two and a half hours count as 2 whole ones, read from the stored date after the restart.
    TimeManager::SaveDateOfTheFirstGame(first.PlusSeconds(-2.5 * 3600));
    Restart();
    EXPECT_EQ(TimeManager::GetHoursFromFirstGame(), 2);
}

}  // namespace
}  // namespace game
