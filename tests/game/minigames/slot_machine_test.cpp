/*
 * Plays whole rounds on a three-reel slot machine built in the fixture. Opening the game activates
 * the page, a move takes the bet from the wallet and starts the reels, and after the reel time or
 * an early stop the result is compared with the pay table. A win goes into the wallet and to the
 * banner. Tests limit the symbols that can be drawn, which makes each result certain. The last
 * test builds the visible pay table from templates.
 */
#include "game/minigames/slots/slot_machine.h"

#include "engine/content/resources.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layouts.h"
#include "engine/ui/widget.h"
#include "game/minigames/gamble/bet_manager.h"
#include "game/minigames/gamble/gamble_widgets.h"
#include "game/player/stats/player_info_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Object;

// The values index symbols_, so their order must match the order in which the fixture makes the
// symbols.
enum Symbol { Cherry, Lemon, Seven, Heart };

/// Three UI reels drawing from the symbols that a test gives, a pay table and the result banner, on a page that
/// starts hidden.
class Slots : public test::EngineTest {
protected:
    // A symbol's id is its distance along the strip, and a reel showing it rests at minus that id:
    // Seven, the third, has id 200 and rests at -200.
    static constexpr int kSymbolHeight = 100;
    static constexpr int kReelTime = 4;

    Slots() {
        PlayerInfoManager::SetMoney(1000);
        page_ = Object::Create("SlotsPage");
        // The page stays hidden through the whole setup, so the components start only when
        // StartMiniGame shows it, with all references in place.
        page_->SetActive(false);
        for (int i = 0; i < 4; ++i) {
            symbols_.push_back(page_->CreateChild("Symbol").Add<Slot>());
            symbols_[i]->id = i * kSymbolHeight;
        }

        bets_ = page_->Add<BetManager>();
        bets_->bets = {10, 50, 100};
        table_ = page_->Add<SlotCombinationManager>();
        table_->betManager = bets_;
        // Prizes stand in the order of the bets: with 50 chosen, index 1, three sevens pay 500.
        // The symbols must exist by now, because Row looks them up.
        table_->winCombinations = {Row({Seven, Seven, Seven}, {100, 500, 1000}),
                                   Row({Cherry, Cherry, Cherry}, {20, 100, 200}),
                                   Row({Cherry, Lemon, Seven}, {1, 2, 3})};

        Object& machineHost = page_->CreateChild("Machine");
        machine_ = machineHost.Add<UiSlotMachine>();
        // The machine and its reels take the same time, so the result is read when the reels come
        // to rest.
        machine_->timeToStopRotation = kReelTime;
        for (int i = 0; i < 3; ++i) {
            Object& reel = machineHost.CreateChild("Reel");
            auto& spinner = reel.Add<UiReelRotation>();
            spinner.time = kReelTime;
            spinner.scrollingPanel = reel.CreateChild("Strip").Add<engine::Widget>();
            machine_->reels.push_back(spinner);
        }

        manager_ = page_->Add<SlotMachineManager>();
        manager_->MinigameUi = page_;
        manager_->gamble = machine_;

        Object& banner = page_->CreateChild("Banner");
        auto& view = banner.Add<TextViewGambleResult>();
        view.text = banner.Add<engine::Label>();
        view.loseText = "No luck";
        auto& ui = page_->Add<UiGambleManager>();
        ui.viewGambleResult = view;
        ui.viewGambleBG = banner;
        ui.viewBackButton = back_ = page_->CreateChild("Back");
        banner_ = view.text;
    }

    // Also used with no prizes, where a test needs only the combination.
    SlotCombinationManager::WinCombination Row(std::vector<Symbol> row, std::vector<int> prizes) const {
        SlotCombinationManager::WinCombination win;
        for (const Symbol symbol : row) win.slotCombination.slots.push_back(symbols_[symbol]);
        win.prizes = std::move(prizes);
        return win;
    }

    /// Opens the game with the reels drawing only these symbols, and plays a round at the bet.
    void Spin(std::vector<Symbol> drawable, int bet) {
        // The symbols are replaced after the game has opened and before the move that draws from
        // them. The bet must be chosen before the move as well, since the move pays it. With a
        // single symbol in the list all three reels must show it.
        manager_->StartMiniGame();
        machine_->slots.clear();
        for (const Symbol symbol : drawable) machine_->slots.push_back(symbols_[symbol]);
        bets_->SetCurrentBetByValue(bet);
        manager_->MakeAMove();
    }

    float StripY(int reel) const {
        // The machine lists its reels by a more general type. The cast holds because the fixture
        // adds no other kind of reel.
        return static_cast<UiReelRotation&>(*machine_->reels[reel]).scrollingPanel->Host().LocalPosition().y;
    }

    PlayerInfoManager& wallet_ = Make<PlayerInfoManager>();
    Ref<Object> page_, back_;
    std::vector<Ref<Slot>> symbols_;
    Ref<BetManager> bets_;
    Ref<SlotCombinationManager> table_;
    Ref<UiSlotMachine> machine_;
    Ref<SlotMachineManager> manager_;
    Ref<engine::Label> banner_;
};

TEST_F(Slots, RowsMatchTheResultAsSetsAndTheFirstMatchingRowWins) {
    // The cases fit one count: the symbols of the result that occur in the row must number exactly
    // the row's length. Cherry, lemon, seven against lemon, lemon, cherry counts 3 of 3 and
    // matches. Two cherries against three count 3 of 2 and do not.
    const struct {
        std::vector<Symbol> row, result;
        bool equal;
    } cases[] = {
        {{Cherry, Lemon, Seven}, {Lemon, Lemon, Cherry}, true},
        {{Cherry, Cherry, Cherry}, {Cherry, Cherry, Lemon}, false},
        {{Cherry, Cherry, Cherry}, {Cherry, Cherry, Cherry}, true},
        {{Cherry, Cherry}, {Cherry, Seven, Cherry}, true},
        {{Cherry, Cherry}, {Cherry, Cherry, Cherry}, false},
        {{Seven}, {Seven, Lemon, Cherry}, true},
        {{Seven}, {Seven, Seven, Cherry}, false},
    };
    for (const auto& [row, result, equal] : cases) {
        const SlotCombination spun = Row(result, {}).slotCombination;
        EXPECT_EQ(Row(row, {}).slotCombination.Equals(&spun), equal) << row.size() << " against " << result.size();
    }

    const SlotCombination threeCherries = Row({Cherry, Cherry, Cherry}, {}).slotCombination;
    ASSERT_TRUE(table_->CheckCombination(threeCherries));
    EXPECT_EQ(table_->currentWinnerCombination, 1);
    // The mixed row takes any three symbols out of cherry, lemon and seven, so placed earlier it
    // also claims three cherries. The order of the pay table therefore decides which prize is
    // paid. Hearts occur in no row.
    std::swap(table_->winCombinations[1], table_->winCombinations[2]);
    ASSERT_TRUE(table_->CheckCombination(threeCherries));
    EXPECT_EQ(table_->currentWinnerCombination, 1) << "the mixed row, now before three cherries, holds cherries";
    const SlotCombination hearts = Row({Heart, Heart, Heart}, {}).slotCombination;
    EXPECT_FALSE(table_->CheckCombination(hearts));
}

TEST_F(Slots, AWinPaysTheRowsPrizeAtTheBetOnceTheReelsHaveTurned) {
    Spin({Seven}, 50);
    EXPECT_EQ(PlayerInfoManager::Money(), 950) << "the bet is paid at once";
    EXPECT_FALSE(back_->IsActive());
    RunFrames(2);
    EXPECT_NE(StripY(0), -symbols_[Seven]->id) << "the reels turn";

    // Half a second beyond the reel time leaves room for the last frames. The wallet then holds
    // 1000 - 50 + 500 = 1450.
    RunSeconds(kReelTime + 0.5f);
    EXPECT_EQ(PlayerInfoManager::Money(), 1450);
    EXPECT_EQ(banner_->Text, "You win 500 money!");
    EXPECT_TRUE(back_->IsActive());
    for (int reel = 0; reel < 3; ++reel) EXPECT_EQ(StripY(reel), -symbols_[Seven]->id) << reel;
}

TEST_F(Slots, StoppingRestsTheReelsAndPaysOnceAndNeverWithoutAPaidSpin) {
    Spin({Cherry}, 10);
    RunFrames(3);
    // Stopping by hand sets the reels to rest and pays within the call: 1000 - 10 + 20 = 1010.
    manager_->GetSlotMachine().StopSpinning();
    EXPECT_EQ(StripY(1), -symbols_[Cherry]->id);
    EXPECT_EQ(PlayerInfoManager::Money(), 990 + 20) << "three cherries win their prize at once";
    // Waits past the moment when the result would have been read without the stop; a second
    // payment would make it 1030.
    RunSeconds(kReelTime + 1);
    EXPECT_EQ(PlayerInfoManager::Money(), 1010) << "the deferred reading was cancelled";

    // Out and back in: the stop button with no spin pays nothing again.
    page_->SetActive(false);
    manager_->StartMiniGame();
    // The game has been opened again but no move made, so the reels still standing at three
    // cherries must not count as a win.
    manager_->GetSlotMachine().StopSpinning();
    RunFrames(2);
    EXPECT_EQ(PlayerInfoManager::Money(), 1010);
}

TEST_F(Slots, ALossSaysSoAndAMoveThatCannotBePaidIsRefused) {
    // No row holds a heart, so this round is sure to lose its 100.
    Spin({Heart}, 100);
    RunSeconds(kReelTime + 0.5f);
    EXPECT_EQ(banner_->Text, "No luck");
    EXPECT_EQ(PlayerInfoManager::Money(), 900);

    // The manager checks the bet against its own Money, 40 against a bet of 100, although the
    // wallet still has 900. A refused move takes nothing and leaves no result pending.
    manager_->Money = 40;  // as if the wallet had shrunk since the game opened
    manager_->MakeAMove();
    EXPECT_EQ(PlayerInfoManager::Money(), 900);
    EXPECT_FALSE(machine_->IsAwaitingResult());
}

TEST_F(Slots, AUiReelMovesItsStripTheSameDistanceEachFrameWhateverItsLength) {
    Spin({Seven}, 10);
    // A frame of a thirtieth and one of a sixtieth of a second both move the strip by 500. The
    // step is per frame and not scaled by its length, so a change to time-based movement would
    // fail here.
    for (const float frame : {1 / 30.f, 1 / 60.f}) {
        const float before = StripY(2);
        engine::Runtime::RunFrame(frame);
        EXPECT_FLOAT_EQ(StripY(2) - before, 500) << frame;
    }
}

TEST_F(Slots, ThePayTableShowsEachRowWithItsPrizesAndABetHeaderPerGridCellAcross) {
    // Builds a template object and publishes it as a resource under its name. The return type is
    // spelled out because a deduced one would drop the reference and return the object by value.
    const auto templateWith = [](const char* name, const auto& fill) -> Object& {
        Object& root = Object::Create(name);
        fill(root);
        engine::Resources::Publish(fmt::format("Test/{}", name), root);
        return root;
    };
    Object& win = templateWith("Win", [](Object& row) {
        row.Add<engine::Image>();
        // The image has to be added first, as the highlighter is pointed at it. The two containers
        // are found by name when a row is filled.
        row.Add<CombinationHighlighter>().image = row.Get<engine::Image>();
        row.CreateChild("CombinationContainer");
        row.CreateChild("PrizeContainer");
    });
    Object& prize = templateWith("Prize", [](Object& cell) {
        cell.CreateChild("Value").Add<engine::Label>();
        Object& light = cell.CreateChild("Highlight");
        light.Add<BetHighlighter>().image = light.Add<engine::Image>();
    });
    Object& symbol = templateWith("Symbol", [](Object& cell) { cell.Add<engine::Image>(); });

    auto& table = page_->Add<BetInterface>();
    table.combinationManager = table_;
    table.betManager = bets_;
    table.win = win;
    table.prize = prize;
    table.combination = symbol;
    Object& rows = page_->CreateChild("Rows");
    // 250 across holds two whole cells of 100 and a remainder that does not count, so two bet
    // headers are expected even though there are three bets.
    rows.Add<engine::Widget>().ExtraSize = {250, 400};
    auto& grid = rows.Add<engine::GridLayout>();
    grid.CellSize = {100, 40};
    table.winContainer = rows.Get<engine::Widget>();
    table.betContainer = page_->CreateChild("Bets").Add<engine::Widget>();

    manager_->StartMiniGame();
    const std::vector<Ref<Object>> shown = rows.Children();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1]->Get<CombinationHighlighter>().index, 1);
    EXPECT_EQ(shown[0]->FindChild("CombinationContainer")->Children().size(), 3u);
    // The third row is the mixed one with prizes 1, 2 and 3, so its last cell reads 3 and carries
    // bet index 2.
    const std::vector<Ref<Object>> prizes = shown[2]->FindChild("PrizeContainer")->Children();
    ASSERT_EQ(prizes.size(), 3u);
    EXPECT_EQ(prizes[2]->FindInChildren<engine::Label>()->Text, "3");
    EXPECT_EQ(prizes[2]->FindChild("Highlight")->Get<BetHighlighter>().index, 2);
    EXPECT_EQ(table.betContainer->Host().Children().size(), 2u) << "250 across holds two cells of 100";

    // 50 is the bet at index 1, so the highlight of the second prize in the row lights up.
    bets_->SetCurrentBetByValue(50);
    EXPECT_EQ(prizes[1]->FindChild("Highlight")->Get<engine::Image>().Color, Color::White());

    page_->SetActive(false);
    RunFrames();
    // With no cell width the number of headers cannot be worked out. Opening the page again must
    // log this and leave the container empty, without the rows of the first opening.
    grid.CellSize.x = 0;
    manager_->StartMiniGame();
    RunFrames();
    EXPECT_THAT(Errors(), testing::Contains(testing::HasSubstr("no cell width")));
    EXPECT_TRUE(rows.Children().empty()) << "nothing is half built";
}

}  // namespace
}  // namespace game
