/*
 * Covers the choice of a bet for the gambling games and the buttons that show it. A table holds
 * the list of bets, the wallet limits which of them can be chosen, and each change is announced
 * through a static event. Buttons react to that event and to the game's state, which the tests
 * raise by hand without running a game.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/minigames/gamble/bet_manager.h"
#include "game/minigames/gamble/gamble_manager.h"
#include "game/minigames/gamble/gamble_widgets.h"
#include "game/player/stats/player_info_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class Bets : public test::EngineTest {
protected:
    // Money is set before the table is made. The wallet is shared, so a later call also changes
    // what an earlier table can afford.
    BetManager& Table(std::vector<int> bets, int money) {
        PlayerInfoManager::SetMoney(money);
        auto& table = Make<BetManager>("Bets");
        table.bets = std::move(bets);
        return table;
    }

    // The host is activated only after the button knows its kind and table, because it shows its
    // bet as soon as it becomes active.
    InteractableGambleButton& AddButton(BetManager& table, GambleButtonType type) {
        engine::Object& host = engine::Object::Create("Button");
        host.SetActive(false);
        auto& button = host.Add<InteractableGambleButton>();
        button.button = host.Add<engine::Button>();
        button.text = host.Add<engine::Label>();
        button.gambleButtonType = type;
        button.betManager = table;
        host.SetActive(true);
        return button;
    }

    PlayerInfoManager& wallet_ = Make<PlayerInfoManager>();
};

TEST_F(Bets, TheButtonsStepRoundTheAffordableBetsAndMaxTakesTheLastInTableOrder) {
    BetManager& table = Table({10, 50, 100}, 60);
    BetButton& button = Make<BetButton>();
    button.betManager = table;
    // With 60 in the wallet 100 is out of reach, so stepping goes 10, 50 and round to 10 again,
    // and max stops at 50.
    const std::pair<bool, int> clicks[] = {{false, 10}, {false, 50}, {false, 10}, {true, 50}};
    for (const auto& [max, bet] : clicks) {
        button.OnClick(max);
        EXPECT_EQ(table.currentBetValue, bet) << (max ? "max" : "step");
    }

    // 50 covers only the second bet, 10. With 5 nothing is affordable, and both queries answer 0.
    BetManager& reversed = Table({100, 10}, 50);
    EXPECT_EQ(reversed.GetMaxBetValue(), 10);
    PlayerInfoManager::SetMoney(5);
    EXPECT_EQ(reversed.GetMaxBetValue(), 0);
    EXPECT_EQ(reversed.GetNextBetValue(), 0);
}

TEST_F(Bets, ChoosingTellsTheIndexAndResettingOrAnUnaffordableBetChoosesNone) {
    BetManager& table = Table({10, 50, 100}, 60);
    std::vector<std::pair<int, int>> heard;
    BetManager::OnBetChanged().Add(&table, [&](int index, int bet) { heard.emplace_back(index, bet); });

    table.SetCurrentBetByIndex(1);
    table.SetCurrentBetByIndex(2);  // 100 is more than the wallet
    table.SetCurrentBetByValue(50);
    table.SetCurrentBetByIndex(-1);
    // Each of the four calls is heard once. A listed bet that is too dear arrives as index -1 with
    // bet 0, just like a reset.
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1, 50}, {-1, 0}, {1, 50}, {-1, 0}}));
    EXPECT_EQ(table.currentBetIndex, -1);

    // Unlike a bet that is only too dear, a value missing from the list or an index past its end
    // is an error and throws.
    EXPECT_THROW(table.SetCurrentBetByValue(20), engine::Error);
    EXPECT_THROW(table.SetCurrentBetByIndex(3), engine::Error);
    EXPECT_EQ(table.currentBetValue, 0) << "a refused bet changes nothing";
}

TEST_F(Bets, TheButtonsFollowTheBetAndTheWallet) {
    BetManager& table = Table({10, 50, 100}, 60);
    InteractableGambleButton& step = AddButton(table, GambleButtonType::BetStep);
    InteractableGambleButton& spin = AddButton(table, GambleButtonType::Spin);
    EXPECT_EQ(step.text->Text, "Bet 10");
    EXPECT_FALSE(spin.button->Interactable) << "no bet chosen";

    table.SetCurrentBetByValue(50);
    EXPECT_EQ(step.text->Text, "Bet 10") << "wraps past 100, which the wallet does not cover";
    EXPECT_TRUE(spin.button->Interactable);

    GambleManager::OnGambleStateChanged().Raise(GambleState::Gambling);
    EXPECT_FALSE(step.button->Interactable);
    EXPECT_FALSE(spin.button->Interactable);

    // A lost round leaves less than the bet: the bet stays, but cannot be played.
    PlayerInfoManager::SetMoney(10);
    GambleManager::OnGambleStateChanged().Raise(GambleState::Lose);
    EXPECT_EQ(table.currentBetValue, 50);
    EXPECT_FALSE(spin.button->Interactable);
    EXPECT_TRUE(step.button->Interactable);
}

}  // namespace
}  // namespace game
