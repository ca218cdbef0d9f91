// The quests' panels on the real HUD: a dialog typed line by line, the quest-complete panel, the countdown of a timed
// quest, the side jobs' page and the phone's offer.

#include "engine/scene/time.h"
#include "engine/services/ads.h"
#include "engine/storage/preferences.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/items/game_item.h"
#include "game/economy/shop/shop_manager.h"
#include "game/localization/localization_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/dialogs/dialog_manager.h"
#include "game/quests/hud/phone_panel.h"
#include "game/quests/jobs/job_base.h"
#include "game/quests/jobs/job_manager.h"
#include "game/quests/model/start_spontaious_quest.h"
#include "game/quests/rewards/qwest_complete_view_controller.h"
#include "game/quests/rewards/qwest_timer_manager.h"
#include "game/ui/ui_game.h"
#include "tests/support/city_play.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class QuestUi : public CityPlay {};

TEST_F(QuestUi, ADialogPausesPlayTypesEachLineAndContinueWalksThroughIt) {
    struct Case {
        LanguageType language;
        const char* lines[3];
    };
    // The same three lines in both languages, so one walk through the dialog serves for both.
    const Case cases[] = {
        {LanguageType::En, {"Keep your head down.", "This city pays those who work.", "Then go and earn it."}},
        {LanguageType::Ru, {"Не высовывайся.", "Этот город платит тем, кто работает.", "Тогда иди и заработай."}},
    };
    for (const Case& each : cases) {
        // The language is stored as part of the start, so that the game comes up in it.
        Start({.Arrange = [&] { BaseProfile::StoreValue(each.language, LocalizationManager::CurrentLanguageKey); }});
        The<DialogManager>().StartDialog(0);
        ASSERT_TRUE(WaitUntil([] { return IsShown("DialogPanel/Card/Continue"); }, 2));
        EXPECT_TRUE(GameplayUtils::OnPause());
        // The label holds the whole line only when its typing is over, hence the longer wait.
        ASSERT_TRUE(WaitUntil([&] { return AnyLabelSays(each.lines[0]); }, 4));
        EXPECT_TRUE(AnyLabelSays("Curtis")) << "a speaker's name is the same in every language";
        Screenshot(fmt::format("dialog_{}", EnumName(each.language)));

        Tap("DialogPanel/Card/Continue");
        // Waits for the second speaker's name and not for the line, so that the next tap falls
        // while the line is still being typed.
        ASSERT_TRUE(WaitUntil([] { return AnyLabelSays("Chan"); }, 2));
        Tap("DialogPanel/Card/Continue");  // while it is typed, shows the whole line
        // A short fixed wait is enough here, where the typed lines get up to four seconds: the tap
        // puts up the rest of the line at once.
        Wait(0.1f);
        EXPECT_TRUE(AnyLabelSays(each.lines[1]));
        // The button does two things. The tap before this one completed the line, and now that the
        // line is whole, the same button moves on to the next.
        Tap("DialogPanel/Card/Continue");
        ASSERT_TRUE(WaitUntil([&] { return AnyLabelSays(each.lines[2]); }, 4));
        Tap("DialogPanel/Card/Continue");
        // Continue on the last line closes the panel, and play must resume with it.
        ASSERT_TRUE(WaitUntil([] { return !IsShown("DialogPanel/Card"); }, 2));
        EXPECT_FALSE(GameplayUtils::OnPause());
    }
}

TEST_F(QuestUi, TheCompletePanelListsTheRewardAndContinueResumesPlay) {
    Start();
    Wait(3.5f);  // the continue button shows a moment after the panel's start
    // Shown directly, without a quest behind it. The two amounts differ, so each label can be
    // matched to its own reward.
    UIGame::Instance()->questCompleteUI->Show({.ExperienceReward = 250, .MoneyReward = 1500});
    ASSERT_TRUE(WaitUntil([] { return IsShown("QuestComplete/Panel/Card/Buttons/Continue"); }, 2));
    Wait(0.3f);  // the panel fades in
    EXPECT_TRUE(GameplayUtils::OnPause());
    EXPECT_TRUE(AnyLabelSays("1500"));
    EXPECT_TRUE(AnyLabelSays("250"));
    Screenshot("quest_complete");
    // The menu waits until the rewards are taken: its button is away, and the back key does not open it.
    EXPECT_FALSE(IsShown("MenuButtons/Pause"));
    // The panel has to keep the back key from the pause menu for as long as it is open. The button
    // of that menu comes back only after Continue, as checked below.
    Press(Key::Escape);
    Wait(0.2f);
    EXPECT_FALSE(IsShown("PausePage"));

    Tap("QuestComplete/Panel/Card/Buttons/Continue");
    Wait(0.2f);
    EXPECT_FALSE(IsShown("QuestComplete/Panel"));
    EXPECT_FALSE(GameplayUtils::OnPause());
    EXPECT_TRUE(IsShown("MenuButtons/Pause"));

    // The sample has an item of id 0, which a reward's default must not pay.
    EXPECT_FALSE(UniversalReward{}.IsHaveReward());
}

TEST_F(QuestUi, AVideoOnTheCompletePanelPaysTheRewardTwiceMore) {
    Start();
    Wait(3.5f);
    const UniversalReward reward{.MoneyReward = 1500};
    reward.GiveReward();  // as the quest's end pays it
    UIGame::Instance()->questCompleteUI->Show(reward);
    ASSERT_TRUE(WaitUntil([] { return IsShown("QuestComplete/Panel/Card/ClaimX2"); }, 2));
    // The offer may be on the panel before a video has loaded, so the tap has to wait until one is
    // ready.
    ASSERT_TRUE(WaitUntil([] { return Ads::IsReady(AdFormat::Rewarded); }, 10)) << "a video has come";
    Tap("QuestComplete/Panel/Card/ClaimX2");
    ASSERT_TRUE(WaitUntil([] { return !IsShown("QuestComplete/Panel"); }, 15)) << "the video ends and pays";
    // The quest's own pay of 1500 and two more from the video make 4500. The total is compared and
    // not the gain, so this also relies on the game starting without money.
    EXPECT_EQ(PlayerInfoManager::Money(), 3 * 1500);
    EXPECT_FALSE(GameplayUtils::OnPause());
}

TEST_F(QuestUi, ATimedQuestCountsDownOnTheHud) {
    Start();
    The<QwestTimerManager>().StartCountdown(75.4f, {});
    ASSERT_TRUE(WaitUntil([] { return IsShown("QuestTimer/Time"); }, 1));
    // 75.4 seconds are one minute and 15 seconds, and the fraction is not shown.
    EXPECT_TRUE(AnyLabelSays("01:15"));
    Screenshot("quest_countdown");
    // Two steps further down, which shows that the label follows the countdown and is not just set
    // once at its start.
    ASSERT_TRUE(WaitUntil([] { return AnyLabelSays("01:13"); }, 4)) << "it counts on game time";
}

TEST_F(QuestUi, TheSideJobsPageListsTheThreeJobsOnOffer) {
    Start({.Arrange = [] { Preferences::SetInt("claimed", 1); }});
    ASSERT_TRUE(WaitUntil([] { return IsShown("TopBar/Jobs/Open"); }, 2));
    Tap("TopBar/Jobs/Open");
    // The rows are numbered from 0, so Job2 is the third and last of them.
    ASSERT_TRUE(WaitUntil([] { return IsShown("TopBar/Jobs/Page/Job2"); }, 2));
    const std::vector<Job*>& jobs = The<JobManager>().CurrentJobs();
    ASSERT_EQ(jobs.size(), 3u);
    for (const Job* job : jobs) EXPECT_TRUE(AnyLabelSays(job->name)) << job->name;
    // None of the three jobs is done yet. The test of a finished job expects 1/3 in the same
    // place.
    EXPECT_TRUE(AnyLabelSays("0/3"));
    Screenshot("side_jobs");
}

TEST_F(QuestUi, ASkillJobCountsEachUseAndPaysAtItsMaximum) {
    constexpr int kFirstSkillId = 500;
    constexpr int kSkillsUsedByJobs = 4;
    constexpr int kPressesForAUse = 5;
    Start({.Arrange = [] {
        Preferences::SetInt("claimed", 1);
        // Sets the value to 1 for the items 500 to 503, the four skills that the jobs may ask for,
        // before the game starts.
        for (int skill = 0; skill < kSkillsUsedByJobs; ++skill)
            ShopManager::SetBIValue(kFirstSkillId + skill, 1, false);
    }});
    Tap("TopBar/Jobs/Open");
    JobManager& manager = The<JobManager>();
    // A copy of the list, so that the iterator and the row taken from it stay good whatever the
    // manager does to its own. The pointers still lead to the live jobs, whose progress is read
    // below.
    const std::vector<Job*> jobs = manager.CurrentJobs();
    // Four of the six jobs are skill uses, so a set of three holds one.
    const auto usesSkill = [](const Job* job) { return job->codeJob.starts_with("Use_"); };
    const auto found = std::ranges::find_if(jobs, usesSkill);
    ASSERT_NE(found, jobs.end());
    const Job& job = **found;
    // The job's place in the list is also its row on the page, and is used below to find that
    // row's mark for a finished job.
    const int row = static_cast<int>(found - jobs.begin());

    // Looked up with at(), so a job with a code that is not listed here throws instead of pressing
    // a wrong key.
    const std::map<std::string, Key> keys{
        {"Use_Slam", Key::T}, {"Use_GroundSlam", Key::G}, {"Use_Kamejoko", Key::K}, {"Use_Genki", Key::J}};
    const bool paysGems = job.typeReward == "Gem";
    // Jobs pay in gems or in money. The balance is read before the first use, so that the
    // difference at the end is the pay alone.
    const int before = paysGems ? PlayerInfoManager::Gems() : PlayerInfoManager::Money();
    // Each round must raise the count by exactly one. A press may come too early and be ignored,
    // so up to five are tried, with a wait of up to 4 after each. The wait's result is dropped on
    // purpose, because the assertion after the presses decides. A use that counted twice would
    // fail there as well.
    for (int use = 1; use <= job.maxPart; ++use) {
        // A skill takes the next press only once it is over and the camera is back.
        for (int press = 0; press < kPressesForAUse && job.currentPart < use; ++press) {
            Press(keys.at(job.codeJob));
            (void)WaitUntil([&] { return job.currentPart == use; }, 4);
        }
        ASSERT_EQ(job.currentPart, use) << job.codeJob;
    }
    EXPECT_EQ((paysGems ? PlayerInfoManager::Gems() : PlayerInfoManager::Money()) - before, job.numberOfReward);
    EXPECT_TRUE(manager.jobList.at(row)->finishedJob->IsActive());
    EXPECT_TRUE(AnyLabelSays("1/3"));
    ASSERT_TRUE(WaitUntil([] { return IsShown("RewardPanel/Card/Buttons/Accept"); }, 2)) << "the pay is shown";
    EXPECT_TRUE(AnyLabelSays(fmt::format("X{}", job.numberOfReward)));
    EXPECT_TRUE(IsShown("RewardPanel/Card/Buttons/Double")) << "with the offer to double it";
    Wait(0.3f);
    Screenshot("side_job_done");
    // The balance is read again with the panel open. The job has paid by now, so Accept just
    // closes the panel and must leave this number as it is.
    const int paid = paysGems ? PlayerInfoManager::Gems() : PlayerInfoManager::Money();
    Tap("RewardPanel/Card/Buttons/Accept");
    EXPECT_TRUE(WaitUntil([] { return !IsShown("RewardPanel"); }, 2));
    EXPECT_EQ(paysGems ? PlayerInfoManager::Gems() : PlayerInfoManager::Money(), paid) << "taking it pays nothing more";
}

TEST_F(QuestUi, AnsweringThePhoneOffersTheDrawnWeaponAtAShareOfItsPriceAndBuyingPaysOnce) {
    constexpr int kSavings = 1'000'000;
    Start();
    PlayerInfoManager::SetMoney(kSavings);
    Wait(3.5f);  // the panel's continue button shows a moment after its start
    QwestCompleteViewController& view = The<QwestCompleteViewController>();
    // Used twice: the phone runs it when the call is answered, and the end of the test calls it
    // directly, when the weapon has already been bought.
    const auto offer = [&view] {
        BuyItemReward weapon{.isBuyRewardActive = true};
        view.ShowBuyItemPanel("A friend has something for you, cheap.", weapon);
    };
    // The search takes in inactive objects, so the phone is found even while it is hidden.
    FindInScenes<PhonePanel>(Search::IncludeInactive)->Call({&view, offer});
    ASSERT_TRUE(WaitUntil([] { return IsShown("Phone/Answer"); }, 1));
    Screenshot("phone_ringing");
    Tap("Phone/Answer");

    const GameItem& item = *StartSpontaiousQuest::Instance()->rewardItemWeapon;
    // Asks for the price by the same function that the panel's class offers, with a share of 0.3.
    // The money left after buying is checked against it to the unit.
    const int price = QwestCompleteViewController::OfferPrice(item, 0.3f, false);
    // The offer is paid in money, so a price in gems is converted first, at 2000 for each gem: an
    // item at 10 gems is compared with 20000. An item priced in money is compared with its own
    // price.
    EXPECT_LT(price, item.ShopVariables.gemPrice ? 2000 * item.ShopVariables.price : item.ShopVariables.price);
    ASSERT_TRUE(WaitUntil([] { return IsShown("QuestComplete/Panel/Card/Buttons/Buy"); }, 2));
    Wait(0.3f);
    EXPECT_FALSE(IsShown("Phone"));
    EXPECT_TRUE(AnyLabelSays("Wanna buy it?"));
    EXPECT_TRUE(AnyLabelSays(item.Host().Name()));
    Screenshot("phone_offer");

    Tap("QuestComplete/Panel/Card/Buttons/Buy");
    Wait(0.1f);
    EXPECT_EQ(PlayerInfoManager::Money(), kSavings - price);
    EXPECT_TRUE(ShopManager::BoughtAlredy(item));
    EXPECT_FALSE(IsShown("QuestComplete/Panel/Card/Buttons/Buy"));
    // Buying takes away the Buy button but leaves the panel open, so Continue is still needed to
    // close it.
    Tap("QuestComplete/Panel/Card/Buttons/Continue");
    EXPECT_TRUE(WaitUntil([] { return !IsShown("QuestComplete/Panel"); }, 1));

    offer();
    ASSERT_TRUE(WaitUntil([] { return AnyLabelSays("Looks like you have bought it already"); }, 2));
    EXPECT_FALSE(IsShown("QuestComplete/Panel/Card/Buttons/Buy"));
    // The savings would easily cover a second purchase, so an unchanged balance shows that none
    // was made and not that the money ran out.
    EXPECT_EQ(PlayerInfoManager::Money(), kSavings - price) << "the earlier offer is not bought again";
}

}  // namespace
}  // namespace test
