/*
 * Checks the daily bonus page, its reward panel and the request for a rating across several starts
 * of the game. Open boots the game and builds the page by hand, while the stored profile outlives
 * the restart; that is how a test plays the same day again or moves on to the next. Claims change
 * the wallet and the stored index and time, and the following Open shows what the page makes of
 * them. After an Open the tests use the page it returned, not an earlier one.
 */
#include "engine/content/resources.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "game/core/globals/time_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/ui/daily/daily_bonus_ui_button.h"
#include "game/ui/daily/daily_bonuses_manager.h"
#include "game/ui/daily/rate_game_panel.h"
#include "game/ui/rewards/reward_panel.h"
#include "tests/game/ui/rewards/reward_fixture.h"

namespace game {
namespace {

using engine::DateTime;
using engine::Object;
using Day = TypeDailyBonusDay;

/// A week of money, gems, both and neither.
const DailyBonus kWeek[] = {{.Money = 100}, {.Gems = 5},   {.Money = 100, .Gems = 5}, {}, {.Money = 300},
                            {.Gems = 10},   {.Money = 700}};

class DailyBonusesTest : public RewardFixture {
protected:
    /// Opens the game on the stored ladder, as its start does.
    DailyBonusesManager& Open() {
        Boot();
        Object& page = Object::Create("DailyPage");
        auto& daily = page.Add<DailyBonusesManager>();
        daily.Bonuses.assign(std::begin(kWeek), std::end(kWeek));
        daily.m_ViewPanel = Object::Create("View");
        daily.m_ButtonBonusContainer = Object::Create("Days");
        Object& day = Object::Create("Day");
        Object& check = Object::Create("Check");
        check.SetParent(day);
        day.Add<DailyBonusUIButton>().m_Checkmark = check;
        engine::Resources::Publish("Test/Day", day);
        daily.m_BonusButtonObject = day.Get<DailyBonusUIButton>();
        daily.btnClaim = MakeClaimButton("Claim");
        daily.btnClaimX2 = MakeClaimButton("ClaimX2");
        Object& reward = Object::Create("Reward");
        reward.Add<RewardPanel>();
        // The panel starts switched off, so a test can tell whether a claim opened it.
        reward.SetActive(false);
        daily.RewardPanel = reward;
        // The page gets two frames to start before a test reads its days and buttons.
        RunFrames(2);
        return daily;
    }

    static Object& MakeClaimButton(const std::string& name) {
        Object& claim = Object::Create(name);
        claim.Add<engine::Image>();
        claim.Add<engine::Button>();
        return claim;
    }

    static bool Claimable(const Ref<Object>& claim) { return claim->Get<engine::Button>().Interactable; }
    static DailyBonusUIButton& DayButton(const DailyBonusesManager& daily, int index) {
        return daily.m_ButtonBonusContainer->Children().at(static_cast<size_t>(index))->Get<DailyBonusUIButton>();
    }
    static RewardPanel& Reward(const DailyBonusesManager& daily) { return daily.RewardPanel->Get<RewardPanel>(); }

    /// Moves the last claim a day back, as if the player came back tomorrow.
    static void SleepOneNight() {
        // Moving the stored claim back by a day stands in for waiting. It needs a claim made
        // beforehand, since it shifts that claim's time.
        const auto key = DailyBonusesManager::bonusReceivingTimeKey;
        BaseProfile::StoreValue(BaseProfile::GetValue<int64_t>(key) - DateTime::kTicksPerDay, key);
    }
};

TEST_F(DailyBonusesTest, BothClaimsPayTodayOnceEachAndTomorrowIsTheNextDay) {
    DailyBonusesManager& daily = Open();
    EXPECT_TRUE(daily.m_ViewPanel->IsSwitchedOn());
    EXPECT_EQ(DayButton(daily, 0).State(), Day::currentDay);
    EXPECT_EQ(DayButton(daily, 1).State(), Day::newDay);
    ASSERT_TRUE(Claimable(daily.btnClaim));

    // The two claims are separate: the plain one pays 100 and locks only its own button, and the
    // doubled one adds 2 * 100 after the video, for 300 in all.
    daily.ProceedCurrentBonus(false);
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
    EXPECT_FALSE(Claimable(daily.btnClaim));
    EXPECT_TRUE(Claimable(daily.btnClaimX2));
    EXPECT_EQ(Reward(daily).CurrentValue(), 100);
    daily.ProceedCurrentBonus(true);
    WatchVideo();
    EXPECT_EQ(PlayerInfoManager::Money(), 300) << "the doubled claim pays twice the day on top of the plain one";
    EXPECT_FALSE(Claimable(daily.btnClaimX2));
    EXPECT_EQ(engine::Preferences::GetInt("claimedX2"), 1);

    DailyBonusesManager& again = Open();
    EXPECT_EQ(again.TodayBonusIndex(), 0) << "the same day shows the day that was paid";
    EXPECT_EQ(DayButton(again, 0).State(), Day::currentDay);
    // The checkmark belongs to past days, so today's button stays without one even though the day
    // has been paid.
    EXPECT_FALSE(DayButton(again, 0).m_Checkmark->IsSwitchedOn());
    EXPECT_FALSE(Claimable(again.btnClaim));

    SleepOneNight();
    DailyBonusesManager& tomorrow = Open();
    EXPECT_EQ(tomorrow.TodayBonusIndex(), 1);
    EXPECT_EQ(DayButton(tomorrow, 0).State(), Day::oldDay);
    EXPECT_TRUE(DayButton(tomorrow, 0).m_Checkmark->IsSwitchedOn());
    EXPECT_TRUE(Claimable(tomorrow.btnClaim));
    // The doubled claim was used up yesterday and has to be open again for the new day.
    EXPECT_TRUE(Claimable(tomorrow.btnClaimX2));
    tomorrow.ProceedCurrentBonus(false);
    EXPECT_EQ(PlayerInfoManager::Gems(), 5);
}

TEST_F(DailyBonusesTest, TheRewardPanelShowsMoneyBeforeGemsAndOpensForNeitherNot) {
    const std::tuple<int, bool, RewardType, int> cases[] = {
        {0, true, RewardType::money, 100},
        {1, true, RewardType::gem, 5},
        {2, true, RewardType::money, 100},
        {3, false, RewardType::money, 0},
    };
    for (const auto& [day, opens, kind, value] : cases) {
        Open();
        // The page works out its day when it starts, so the values are stored first and the page
        // is then opened again.
        BaseProfile::StoreValue(day, DailyBonusesManager::currentBonusIndexKey);
        // A time of 0 lies far in the past. Without it the claim from the previous case would
        // count as today's and this one could not be claimed.
        BaseProfile::StoreValue(int64_t{0}, DailyBonusesManager::bonusReceivingTimeKey);
        DailyBonusesManager& daily = Open();
        daily.ProceedCurrentBonus(false);
        RewardPanel& reward = Reward(daily);
        EXPECT_EQ(reward.Host().IsSwitchedOn(), opens) << "day " << day;
        // Day 3 holds neither currency, so the panel stays shut and the kind and value in that row
        // are placeholders that are not compared.
        if (!opens) continue;
        EXPECT_EQ(reward.CurrentType(), kind) << "day " << day;
        EXPECT_EQ(reward.CurrentValue(), value) << "day " << day;
    }
}

TEST_F(DailyBonusesTest, TheLastDayLeadsBackToTheFirst) {
    Open();
    BaseProfile::StoreValue(6, DailyBonusesManager::currentBonusIndexKey);
    DailyBonusesManager& daily = Open();
    daily.ProceedCurrentBonus(false);
    // A claim stores the index of the next day at once, and after the last day, 6, that is 0.
    EXPECT_EQ(BaseProfile::GetValue<int>(DailyBonusesManager::currentBonusIndexKey), 0);
    // The stored index is already 0, but on the day of the claim the page still shows the day that
    // was paid, which means stepping back from 0 to 6.
    EXPECT_EQ(Open().TodayBonusIndex(), 6);
    SleepOneNight();
    EXPECT_EQ(Open().TodayBonusIndex(), 0);
}

TEST_F(DailyBonusesTest, TheRatingIsAskedForOnceMoreThanADayAfterTheFirstGame) {
    // The reference in the return type matters: without it the lambda would return a copy of the
    // panel rather than the one in the scene.
    const auto open = [this](double hoursSinceFirstGame) -> RateGamePanel& {
        Boot();
        TimeManager::SaveDateOfTheFirstGame(engine::Calendar::LocalNow().PlusSeconds(-hoursSinceFirstGame * 3600));
        Object& host = Object::Create("Rate");
        // The panel decides whether to show once its host is switched on, so the first game's date
        // and canvasGroup are set before that.
        host.SetActive(false);
        auto& panel = host.Add<RateGamePanel>();
        panel.canvasGroup = host.Add<engine::FadeGroup>();
        host.SetActive(true);
        RunFrames(1);
        return panel;
    };
    // Elapsed time is cut to whole hours before the comparison: 24.5 counts as 24 and is not
    // enough, while 25 is.
    EXPECT_FALSE(open(24.5).Host().IsSwitchedOn()) << "24 whole hours are not more than 24";
    RateGamePanel& due = open(25);
    ASSERT_TRUE(due.Host().IsSwitchedOn());
    EXPECT_EQ(due.canvasGroup->Alpha, 1);
    // Hiding the panel counts as an answer and is remembered over the next start, where 100 hours
    // would otherwise be plenty.
    due.HidePanel();
    EXPECT_FALSE(open(100).Host().IsSwitchedOn()) << "an answered panel stays away";
}

}  // namespace
}  // namespace game
