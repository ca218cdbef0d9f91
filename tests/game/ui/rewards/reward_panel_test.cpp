/*
 * Checks the panel that shows a prize and offers a second chance through a rewarded video. A test
 * boots the game with a chosen video outcome, opens the panel with a kind, a reward and a value,
 * and presses a button. It then waits out the video and compares the wallet, the value label and
 * whether the panel is still open.
 */
#include "game/ui/rewards/reward_panel.h"

#include "engine/services/toast.h"
#include "game/ui/spin/spin_manager.h"
#include "tests/game/ui/rewards/reward_fixture.h"

namespace game {
namespace {

using engine::AdOutcome;
using Counter = PlayerInfoType;

class RewardPanelTest : public RewardFixture {
protected:
    RewardPanel& MakePanel() {
        RewardPanel& panel = Make<RewardPanel>("RewardPanel");
        panel.RewardValue = AddLabel(panel.Host(), "Value");
        panel.AdsRewardX2Btn = engine::Object::Create("X2");
        panel.AdsRewardSpinBtn = engine::Object::Create("Spin");
        return panel;
    }
};

TEST_F(RewardPanelTest, EachKindShowsOnlyItsOwnSecondChance) {
    Boot();
    RewardPanel& panel = MakePanel();
    SpinManager& spin = Make<SpinManager>("Spin");
    const std::tuple<PanelType, bool, bool> cases[] = {
        {PanelType::None, false, false},
        {PanelType::X2, true, false},
        {PanelType::Spin, false, true},
    };
    for (const auto& [kind, doubling, spinning] : cases) {
        panel.Open(kind, RewardType::money, 150, spin);
        EXPECT_EQ(panel.AdsRewardX2Btn->IsSwitchedOn(), doubling) << engine::EnumName(kind);
        EXPECT_EQ(panel.AdsRewardSpinBtn->IsSwitchedOn(), spinning) << engine::EnumName(kind);
    }
    // The loop ends with the panel open for a spin, which this check relies on: accepting then
    // closes the wheel as well as the panel. Keep that case last.
    panel.BtnAccept();
    EXPECT_FALSE(spin.Host().IsSwitchedOn()) << "accepting a spin's prize closes the wheel too";
    EXPECT_FALSE(panel.Host().IsSwitchedOn());
}

TEST_F(RewardPanelTest, AWatchedVideoPaysTwiceTheCurrencyAgainAndNothingForOtherKinds) {
    const std::tuple<RewardType, int, int, int> cases[] = {
        {RewardType::money, 150, 300, 0},
        {RewardType::gem, 25, 0, 50},
        {RewardType::hp, 1, 0, 0},
    };
    for (const auto& [kind, value, money, gems] : cases) {
        Boot();
        RewardPanel& panel = MakePanel();
        panel.Open(PanelType::X2, kind, value);
        EXPECT_EQ(panel.RewardValue->Text, "X" + std::to_string(value));
        // The balance is read after Open, so the difference is what the video alone pays: 300 for
        // a prize of 150.
        const int moneyBefore = PlayerInfoManager::Money(), gemsBefore = PlayerInfoManager::Gems();
        panel.BtnAdsX2();
        WatchVideo();
        EXPECT_EQ(PlayerInfoManager::Money() - moneyBefore, money) << engine::EnumName(kind);
        EXPECT_EQ(PlayerInfoManager::Gems() - gemsBefore, gems) << engine::EnumName(kind);
        // The label doubles only when currency was paid: 150 becomes X300, while one hp stays X1.
        // The panel closes either way.
        EXPECT_EQ(panel.RewardValue->Text, "X" + std::to_string(money + gems > 0 ? 2 * value : value));
        EXPECT_FALSE(panel.Host().IsSwitchedOn());
    }
}

TEST_F(RewardPanelTest, AVideoClosedEarlyOrMissingPaysNothingAndLeavesThePanelOpen) {
    for (const AdOutcome outcome : {AdOutcome::ClosedEarly, AdOutcome::NoFill}) {
        Boot(outcome);
        RewardPanel& panel = MakePanel();
        panel.Open(PanelType::X2, RewardType::money, 150);
        panel.BtnAdsX2();
        // When no video was available nothing covers the game, so the wait ends at once apart from
        // its fixed half second.
        WatchVideo();
        EXPECT_EQ(PlayerInfoManager::Money(), 0);
        EXPECT_TRUE(panel.Host().IsSwitchedOn());
        // The message is required only when there was no video to show; for one closed early the
        // test makes no demand on it.
        if (outcome == AdOutcome::NoFill) {
            EXPECT_EQ(engine::Toast::Current(), "No internet connection!");
        }
    }
}

}  // namespace
}  // namespace game
