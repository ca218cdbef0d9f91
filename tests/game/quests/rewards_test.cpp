/*
 * Checks how quest rewards are worded, paid, timed, priced and shown. RewardsTest makes a
 * PlayerInfoManager before each test body, because the tests read balances through its static
 * calls. CompletePanelTest builds on that with a view wired by hand to inactive prototype rows,
 * then reads back the labels under the content object. The panel also pauses the game, so its test
 * follows one view through show, rebuild, confirm and an empty reward.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/economy/items/game_item.h"
#include "game/kit/bonus_info_primitive.h"
#include "game/player/stats/player_info_manager.h"
#include "game/quests/rewards/qwest_complete_view_controller.h"
#include "game/quests/rewards/qwest_timer_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class RewardsTest : public test::EngineTest {
protected:
    RewardsTest() { Make<PlayerInfoManager>(); }
};

TEST_F(RewardsTest, AGainReadsAsItsAmountAndAtAVipLevelAlsoItsBonus) {
    struct Case {
        int amount, vipLevel;
        float vipPercent;
        const char* text;
    };
    // The bonus is that percentage of the amount and keeps its fraction: 30 percent of 25 reads
    // 7.5. At level 0 the text is the bare amount.
    for (const Case& each : {Case{500, 0, 0, "500"}, Case{500, 1, 10, "500 + 50"}, Case{25, 2, 30, "25 + 7.5"}}) {
        EXPECT_EQ(UniversalReward::GainText(each.amount, each.vipLevel, each.vipPercent), each.text);
    }
}

TEST_F(RewardsTest, AMoneyRewardPaysOnceAndARewardOfNothingHasNone) {
    const UniversalReward money{.MoneyReward = 500};
    EXPECT_TRUE(money.IsHaveReward());
    money.GiveReward();
    EXPECT_EQ(PlayerInfoManager::Money(), 500);

    // Gems and money are separate balances, so the 7 gems must leave the 500 paid above untouched.
    const UniversalReward gems{.MoneyReward = 7, .RewardInGems = true};
    gems.GiveReward();
    EXPECT_EQ(PlayerInfoManager::Gems(), 7);
    EXPECT_EQ(PlayerInfoManager::Money(), 500);

    EXPECT_FALSE(UniversalReward{.ItemRewardID = 12345}.IsHaveReward()) << "an id that names no item gives nothing";
}

TEST_F(RewardsTest, TheCountdownShowsMinutesAndSecondsAndNeverLessThanZero) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut, not rounded: 59.5 still reads 00:59. A step can overshoot the end, so a
    // slightly negative time has to read 00:00.
    for (const Case& each : {Case{61, "01:01"}, Case{59.5f, "00:59"}, Case{75.4f, "01:15"}, Case{-0.01f, "00:00"}}) {
        EXPECT_EQ(QwestTimerManager::FormatTime(each.seconds), each.text) << each.seconds;
    }
}

TEST_F(RewardsTest, TheCountdownRunsDownOnGameTimeAndEndsHidden) {
    auto& timer = Make<QwestTimerManager>();
    timer.TimerText = engine::Object::Create("Time").Add<engine::Label>();
    timer.StartCountdown(2, {});
    EXPECT_EQ(timer.TimerText->Text, "00:02");
    EXPECT_TRUE(timer.TimerText->Host().IsActive());

    // Half a second is left here, which already reads 00:00 although the countdown still runs. The
    // added second makes it 1.5, so 0.6 later about 0.9 remains; without the addition it would
    // have ended.
    RunSeconds(1.5f);
    EXPECT_EQ(timer.TimerText->Text, "00:00");
    timer.AddAdditionalTime(1);
    RunSeconds(0.6f);
    EXPECT_TRUE(timer.Counting()) << "the added second still runs";

    RunSeconds(1);
    EXPECT_FALSE(timer.Counting());
    EXPECT_FALSE(timer.TimerText->Host().IsActive());
    EXPECT_EQ(QwestTimerManager::Instance(), timer);
}

TEST_F(RewardsTest, AnOfferAsksItsShareOfTheShopPriceRoundedToEvenAndGemPricesInMoney) {
    struct Case {
        int price;
        bool inGems, vehicle;
        float share;
        int offer;
    };
    // Halves go to the even number: 2501 at 0.5 is 1250.5 and gives 1250, while 2503 is 1251.5 and
    // gives 1252. A gem price is turned into money first, at 500 a gem for a vehicle and 2000 for
    // other items, so 10 gems at 0.3 ask 1500 or 6000.
    for (const Case& each :
         {Case{5000, false, false, 0.3f, 1500}, Case{2501, false, false, 0.5f, 1250},
          Case{2503, false, false, 0.5f, 1252}, Case{10, true, true, 0.3f, 1500}, Case{10, true, false, 0.3f, 6000}}) {
        GameItem& item = Make<GameItem>();
        item.ShopVariables.price = each.price;
        item.ShopVariables.gemPrice = each.inGems;
        EXPECT_EQ(QwestCompleteViewController::OfferPrice(item, each.share, each.vehicle), each.offer) << each.price;
    }
}

class CompletePanelTest : public RewardsTest {
protected:
    CompletePanelTest() {
        view.m_ViewPanel = engine::Object::Create("Panel");
        view.m_RewardContent = view.m_ViewPanel->CreateChild("Rows");
        view.m_InfoPrimitiveMoneyObject = Row("Money");
        view.m_InfoPrimitiveGemObject = Row("Gems");
        view.m_InfoPrimitiveItemObject = Row("Item");
        view.m_InfoPrimitiveEXPObject = Row("Experience");
        view.m_InfoPrimitiveMessage = Row("Message");
        view.m_ViewPanel->SetActive(false);
    }

    static BonusInfoPrimitive& Row(std::string name) {
        auto& row = Make<BonusInfoPrimitive>(std::move(name));
        // The label sits on the row's own object, since Rows() looks for it there and not in a
        // child.
        row.m_Label = row.Host().Add<engine::Label>();
        row.Host().SetActive(false);
        return row;
    }

    std::vector<std::string> Rows() const {
        std::vector<std::string> texts;
        for (const auto& row : view.m_RewardContent->Children()) {  // the replaced rows go at the frame's end
            texts.push_back(row->Get<engine::Label>().Text);
        }
        return texts;
    }

    QwestCompleteViewController& view = Make<QwestCompleteViewController>();
};

TEST_F(CompletePanelTest, AShownRewardListsARowForEachPartAndPausesUntilContinue) {
    view.Show({.ExperienceReward = 120, .MoneyReward = 1500});
    EXPECT_TRUE(view.IsShown());
    EXPECT_TRUE(GameplayUtils::OnPause());
    // Money comes before experience whatever the order in the initialiser, and parts without a
    // value add no row.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1500", "120"}));

    view.Show({.MoneyReward = 3, .RewardInGems = true});
    RunFrames(1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"3"})) << "the rows are rebuilt";

    view.Confirm();
    EXPECT_FALSE(view.IsShown());
    EXPECT_FALSE(GameplayUtils::OnPause());

    // The panel is already down after Confirm, so this shows that an empty reward does not raise
    // it again.
    view.Show({});
    EXPECT_FALSE(view.IsShown()) << "a reward of nothing shows nothing";
}

}  // namespace
}  // namespace game
