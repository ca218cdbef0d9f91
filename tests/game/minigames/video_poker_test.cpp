/*
 * Plays whole rounds of video poker against a deck whose cards each test chooses, and checks the
 * hand, the wallet and the game state. The fixture wires a page with a table of cards, a bet list
 * and a pay table to a published dealer. A round takes two calls of MakeAMove: the first takes the
 * bet and deals, the second replaces the cards that are not held and settles. Between them the
 * test must wait for the Pause state, because a card that is still face down refuses to be held.
 */
#include "game/minigames/poker/video_poker.h"

#include "engine/content/resources.h"
#include "engine/ui/image.h"
#include "game/minigames/gamble/bet_manager.h"
#include "game/player/stats/player_info_manager.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Object;
using Combo = VideopokerCombination;

struct Face {
    int rank;
    Suits suit;
};

constexpr Suits H = Suits::Hearts, D = Suits::Diamonds, C = Suits::Clubs, S = Suits::Spades;

/// A table of five cards dealt from a deck that a test stacks, with a pay table of every combination.
class Poker : public test::EngineTest {
protected:
    Poker() {
        PlayerInfoManager::SetMoney(1000);
        templates_ = Object::Create("Deck");
        templates_->SetActive(false);
        // The page is built switched off, so its parts are added and linked before it can become
        // active.
        page_ = Object::Create("PokerPage");
        page_->SetActive(false);
        auto& table = page_->Add<CardTable>();
        for (int k = 0; k < CardTable::kHandSize; ++k) {
            Object& card = page_->CreateChild("Card");
            card.Add<engine::Image>();
            // The order of this list fixes the slot numbers: Marks(k) and the draw check both rely
            // on card k being slot k.
            table.cards.push_back(card.Add<Card>());
            auto& marks = card.Add<InteractableCard>();
            marks.backside = card.CreateChild("Back");
            marks.selected = card.CreateChild("Held");
        }
        table_ = table;

        bets_ = page_->Add<BetManager>();
        bets_->bets = {10, 50};
        auto& prizes = page_->Add<CardCombinationManager>();
        prizes.betManager = bets_;
        for (int name = 0; name <= static_cast<int>(Combo::JacksOrBetter); ++name) {
            CardCombinationManager::WinCombination row;
            row.cardCombination.combinationName = static_cast<Combo>(name);
            // Prizes stand in the same order as the bets, 10 then 50. A combination of value n
            // pays (9 - n) times the bet, so value 0 pays 90 or 450, and a better hand with a
            // lower value pays more.
            row.prizes = {(9 - name) * 10, (9 - name) * 50};
            prizes.winCombinations.push_back(row);
        }
        prizes_ = prizes;

        Object& dealer = Object::Create("Dealer");
        auto& poker = dealer.Add<Videopoker>();
        engine::Resources::Publish("Poker/Dealer", dealer);
        poker.deck = engine::Asset::Create<Deck>();
        manager_ = page_->Add<VideoPockerManager>();
        manager_->MinigameUi = page_;
        manager_->gamble = poker;
        // The fixture keeps the dealer's own deck, so stacking or shortening it later changes what
        // the next deal sees.
        deck_ = poker.deck;
    }

    /// The deck's cards, which the templates' object holds switched off.
    void Stack(std::vector<Face> faces) {
        // Only the deck's list is emptied. Card objects from an earlier call stay under the
        // templates' object, which does no harm to the deal because the dealer draws from the
        // list.
        deck_->cards.clear();
        for (const auto& [rank, suit] : faces) {
            auto& card = templates_->CreateChild("Card").Add<Card>();
            card.Host().Add<engine::Image>();
            card.rank = rank;
            card.suit = suit;
            deck_->cards.push_back(card);
        }
    }

    // Copies rank and suit by value, so a hand noted before the draw can still be compared once
    // the table's cards have changed.
    std::vector<Face> TableFaces() const {
        std::vector<Face> faces;
        for (const Ref<Card>& card : table_->cards) faces.push_back({card->rank, card->suit});
        return faces;
    }
    InteractableCard& Marks(int k) const { return table_->cards[k]->Host().Get<InteractableCard>(); }
    // Reads the dealer the manager is playing with, not the published template. The cast is
    // unchecked, so the manager must already hold an instance and it must be a Videopoker.
    Videopoker& Dealer() const { return static_cast<Videopoker&>(*manager_->GambleInst); }

    // Names the hand directly, without table or dealer, and so serves as the yardstick for played
    // rounds. Faces must come in ascending rank, since the cards are handed over in the order
    // given. No value means that the hand pays nothing.
    static std::optional<Combo> Best(std::vector<Face> faces) {
        std::vector<Ref<Card>> hand;
        Object& holder = Object::Create("Hand");
        for (const auto& [rank, suit] : faces) {
            auto& card = holder.CreateChild("Card").Add<Card>();
            card.rank = rank;
            card.suit = suit;
            hand.push_back(card);
        }
        return CardCombinationsContainer::Best(hand);
    }

    // Members are initialised before the constructor's body runs, so the wallet exists by the time
    // the body sets the money.
    PlayerInfoManager& wallet_ = Make<PlayerInfoManager>();
    Ref<Object> templates_, page_;
    Ref<CardTable> table_;
    Ref<BetManager> bets_;
    Ref<CardCombinationManager> prizes_;
    Ref<VideoPockerManager> manager_;
    Ref<Deck> deck_;
};

// Each hand is listed in ascending rank. The last two cases mark the lower limits: a pair of tens
// falls just short of jacks, and 2, 3, 4, 5 with an ace is no straight because the ace counts as
// 14.
TEST_F(Poker, HandsAreNamedBestFirstAndTheAceIsNeverLow) {
    const struct {
        std::vector<Face> sorted;
        std::optional<Combo> best;
    } cases[] = {
        {{{10, H}, {11, H}, {12, H}, {13, H}, {14, H}}, Combo::RoyalFlush},
        {{{9, H}, {10, H}, {11, H}, {12, H}, {13, H}}, Combo::StraightFlush},
        {{{4, H}, {4, D}, {4, C}, {4, S}, {9, H}}, Combo::FourOfAKind},
        {{{5, H}, {5, D}, {5, C}, {9, S}, {9, H}}, Combo::FullHouse},
        {{{2, C}, {6, C}, {8, C}, {11, C}, {13, C}}, Combo::Flush},
        {{{3, H}, {4, D}, {5, C}, {6, S}, {7, H}}, Combo::Straight},
        {{{3, H}, {8, D}, {8, C}, {8, S}, {13, H}}, Combo::ThreeOfAKind},
        {{{2, H}, {2, D}, {5, C}, {5, S}, {9, H}}, Combo::TwoPairs},
        {{{3, H}, {7, D}, {9, C}, {11, S}, {11, H}}, Combo::JacksOrBetter},
        {{{3, H}, {7, D}, {9, C}, {10, S}, {10, H}}, std::nullopt},
        {{{2, H}, {3, D}, {4, C}, {5, S}, {14, H}}, std::nullopt},
    };
    for (const auto& [sorted, best] : cases) {
        EXPECT_EQ(Best(sorted), best) << sorted[0].rank << " " << sorted[4].rank;
    }
    // A hand of the wrong size is an error, not a hand without a combination.
    EXPECT_THROW(Best({{2, H}, {3, H}}), engine::Error);
}

TEST_F(Poker, TheDealIsPaidOnceAndTheDrawReplacesOnlyTheCardsNotHeld) {
    std::vector<Face> full;
    for (const Suits suit : {H, D, C, S}) {
        for (int rank = 2; rank <= 14; ++rank) full.push_back({rank, suit});
    }
    Stack(full);
    manager_->StartMiniGame();
    bets_->SetCurrentBetByValue(50);
    manager_->MakeAMove();
    // The bet leaves the wallet at the deal: 1000 - 50 = 950.
    EXPECT_EQ(PlayerInfoManager::Money(), 950);
    EXPECT_TRUE(Marks(0).backside->IsActive());
    Marks(0).SetSelected();
    EXPECT_FALSE(Marks(0).IsSelected()) << "a face-down card cannot be held";

    ASSERT_TRUE(RunUntil([&] { return manager_->GetCurrentGambleState() == GambleState::Pause; }, 3));
    // Noted before the second move, which overwrites the slots that are not held.
    const std::vector<Face> dealt = TableFaces();
    Marks(0).SetSelected();
    Marks(2).SetSelected();
    manager_->MakeAMove();
    EXPECT_EQ(PlayerInfoManager::Money(), 950) << "the draw is free";
    ASSERT_TRUE(RunUntil([&] { return manager_->GetCurrentGambleState() != GambleState::Gambling; }, 3));

    const std::vector<Ref<Card>>& shuffle = Dealer().randomCards;
    const std::vector<Face> drawn = TableFaces();
    for (int k = 0; k < CardTable::kHandSize; ++k) {
        const bool held = k == 0 || k == 2;
        // The shuffle's first five cards are the deal, and slot k has card k + 5 as its fixed
        // replacement. With slots 0 and 2 held, slots 1, 3 and 4 take cards 6, 8 and 9, while
        // cards 5 and 7 stay unused.
        const Face expected = held ? dealt[k] : Face{shuffle[k + 5]->rank, shuffle[k + 5]->suit};
        EXPECT_EQ(drawn[k].rank, expected.rank) << k;
        EXPECT_EQ(drawn[k].suit, expected.suit) << k;
    }
    std::vector<Face> sorted = drawn;
    // The table keeps its cards in slot order, so they are sorted by rank before Best can name the
    // hand.
    std::ranges::stable_sort(sorted, {}, &Face::rank);
    const std::optional<Combo> best = Best(sorted);
    EXPECT_EQ(manager_->GetCurrentGambleState(), best ? GambleState::Win : GambleState::Lose);
    // The shuffle is not known in advance, so the expected payout is worked out from the hand
    // drawn. The second prize column applies to a bet of 50: a combination of value 8 adds (9 - 8)
    // * 50 and brings 950 back to 1000, and a losing hand leaves 950.
    EXPECT_EQ(PlayerInfoManager::Money(), 950 + (best ? (9 - static_cast<int>(*best)) * 50 : 0));
}

TEST_F(Poker, HoldingAllFiveEvaluatesTheHandOnceAndAShortDeckTakesNoBet) {
    // Ten cards are the smallest deck that a round accepts: five to deal and one possible
    // replacement for each slot.
    Stack({{14, H}, {14, D}, {14, S}, {14, C}, {7, H}, {6, C}, {6, S}, {6, D}, {8, C}, {9, D}});
    manager_->StartMiniGame();
    bets_->SetCurrentBetByValue(10);
    manager_->MakeAMove();
    ASSERT_TRUE(RunUntil([&] { return manager_->GetCurrentGambleState() == GambleState::Pause; }, 3));
    const std::vector<Face> dealt = TableFaces();
    for (int k = 0; k < CardTable::kHandSize; ++k) Marks(k).SetSelected();
    int results = 0;
    // Subscribed after the deal, so the count covers only what the second move sets off.
    Gamble::OnGambleCombinationDefined().Add(table_.Get(), [&](ICombination&) { ++results; });
    manager_->MakeAMove();
    // Runs for a fixed time instead of stopping at the first result, so that a second evaluation
    // arriving late would be counted too.
    RunSeconds(2);
    EXPECT_EQ(results, 1);
    for (int k = 0; k < CardTable::kHandSize; ++k) EXPECT_EQ(TableFaces()[k].rank, dealt[k].rank) << k;
    std::vector<Face> sorted = dealt;
    std::ranges::stable_sort(sorted, {}, &Face::rank);
    EXPECT_EQ(manager_->GetCurrentGambleState(), Best(sorted) ? GambleState::Win : GambleState::Lose);

    const int money = PlayerInfoManager::Money();
    // Nine cards are one short of a full round. The move must fail before the bet is taken, which
    // is why the money is compared as well.
    deck_->cards.resize(9);
    EXPECT_THROW(manager_->MakeAMove(), engine::Error);
    EXPECT_EQ(PlayerInfoManager::Money(), money);
}

}  // namespace
}  // namespace game
