/*
 * Judges a five-card hand and finds the pay table row it wins. The tests compare neighbouring
 * positions, so they rely on the caller having sorted the cards by rank; nothing here sorts them.
 * CheckCombination asks Best for the strongest name, writes it into the hand and records the
 * matching row in currentWinnerCombination. The payout reads that row later through
 * GetCurrentWinnerCombination and GetPrize, so the check must come first.
 */
#include "game/minigames/poker/card_combination.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/reflect/description.h"
#include "game/minigames/gamble/bet_manager.h"

namespace game {
namespace {

int Rank(CardCombinationsContainer::Hand hand, size_t i) {
    return hand[i]->rank;
}

bool SameSuit(CardCombinationsContainer::Hand hand) {
    return std::ranges::all_of(hand, [&](const Ref<Card>& card) { return card->suit == hand[0]->suit; });
}

/// Whether the cards first to last share one rank.
bool Run(CardCombinationsContainer::Hand hand, size_t first, size_t last) {
    // Comparing with the first card is enough, since sorting puts equal ranks side by side.
    for (size_t i = first + 1; i <= last; ++i) {
        if (Rank(hand, i) != Rank(hand, first)) return false;
    }
    return true;
}

void RequireHand(CardCombinationsContainer::Hand hand) {
    if (hand.size() != CardTable::kHandSize) throw engine::Error("A poker hand has {} cards, not 5", hand.size());
}

}  // namespace

ENGINE_TYPE(CardCombinationManager);

void CardCombination::Describe(Description<CardCombination>& type) {
    type.Field("combinationName", &CardCombination::combinationName);
}

// A straight that starts at 10 must end at 14, the ace, so checking the lowest card is enough.
bool CardCombinationsContainer::IsRoyalFlush(Hand hand) {
    return Rank(hand, 0) == 10 && IsStraightFlush(hand);
}

bool CardCombinationsContainer::IsStraightFlush(Hand hand) {
    return IsStraight(hand) && SameSuit(hand);
}

// In a sorted hand the odd card is either last or first, which leaves two places for the four.
bool CardCombinationsContainer::IsFourofaKind(Hand hand) {
    return Run(hand, 0, 3) || Run(hand, 1, 4);
}

// The pair may rank below the three, as in 4 4 9 9 9, or above it, as in 4 4 4 9 9.
bool CardCombinationsContainer::IsFullHouse(Hand hand) {
    return (Run(hand, 0, 1) && Run(hand, 2, 4)) || (Run(hand, 0, 2) && Run(hand, 3, 4));
}

bool CardCombinationsContainer::IsFlush(Hand hand) {
    return SameSuit(hand);
}

// Each rank must be the first plus its position: 5 6 7 8 9 passes, while 2 3 4 5 14 fails at the
// last card, as 14 is not 2 + 4.
bool CardCombinationsContainer::IsStraight(Hand hand) {
    for (size_t i = 1; i < hand.size(); ++i) {
        if (Rank(hand, i) != Rank(hand, 0) + static_cast<int>(i)) return false;
    }
    return true;
}

bool CardCombinationsContainer::IsThreeofaKind(Hand hand) {
    return Run(hand, 0, 2) || Run(hand, 1, 3) || Run(hand, 2, 4);
}

// The odd card can stand last, in the middle or first: 4 4 9 9 13, 4 4 7 9 9 or 2 4 4 9 9. A full
// house passes as well, so it has to be tested earlier.
bool CardCombinationsContainer::IsTwoPairs(Hand hand) {
    return (Run(hand, 0, 1) && (Run(hand, 2, 3) || Run(hand, 3, 4))) || (Run(hand, 1, 2) && Run(hand, 3, 4));
}

bool CardCombinationsContainer::IsHighPair(Hand hand) {
    constexpr int kLowestHighRank = 11;  // the jack
    for (size_t i = 0; i + 1 < hand.size(); ++i) {
        if (Rank(hand, i) == Rank(hand, i + 1) && Rank(hand, i) >= kLowestHighRank) return true;
    }
    return false;
}

// Returns the first test that passes. The tests overlap, for instance a royal flush is also a
// straight flush, a flush and a straight, so moving a weaker one up would hide the stronger hand.
std::optional<VideopokerCombination> CardCombinationsContainer::Best(Hand hand) {
    RequireHand(hand);
    using Test = bool (*)(Hand);
    static constexpr std::pair<VideopokerCombination, Test> kTests[] = {
        {VideopokerCombination::RoyalFlush, IsRoyalFlush},
        {VideopokerCombination::StraightFlush, IsStraightFlush},
        {VideopokerCombination::FourOfAKind, IsFourofaKind},
        {VideopokerCombination::FullHouse, IsFullHouse},
        {VideopokerCombination::Flush, IsFlush},
        {VideopokerCombination::Straight, IsStraight},
        {VideopokerCombination::ThreeOfAKind, IsThreeofaKind},
        {VideopokerCombination::TwoPairs, IsTwoPairs},
        {VideopokerCombination::JacksOrBetter, IsHighPair},
    };
    for (const auto& [name, test] : kTests) {
        if (test(hand)) return name;
    }
    return std::nullopt;
}

void CardCombinationManager::WinCombination::Describe(Description<WinCombination>& type) {
    type.Field("cardCombination", &WinCombination::cardCombination).Field("prizes", &WinCombination::prizes);
}

// Prizes are found by the bet's position, not its amount: if 50 is at index 1 of the bet table,
// the prize is prizes[1]. A row shorter than the bet table throws here.
int CardCombinationManager::WinCombination::GetPrize(int bet) const {
    const size_t index = CardCombinationManager::Instance()->betManager->IndexOfBet(bet);
    if (index >= prizes.size()) throw engine::Error("A row of the poker pay table has no prize for the bet {}", bet);
    return prizes[index];
}

void CardCombinationManager::Describe(Description<CardCombinationManager>& type) {
    type.Field("winCombinations", &CardCombinationManager::winCombinations)
        .Field("betManager", &CardCombinationManager::betManager);
}

// True means that the hand makes a combination, not that the table has a row for it. On false,
// both the name and the recorded row keep their earlier values.
bool CardCombinationManager::CheckCombination(CardCombination& hand) {
    const std::optional<VideopokerCombination> best = CardCombinationsContainer::Best(hand.cards);
    if (!best) return false;
    hand.combinationName = *best;
    SetCurrentWinnerCombination(hand);
    return true;
}

void CardCombinationManager::SetCurrentWinnerCombination(const CardCombination& hand) {
    currentWinnerCombination = -1;  // a hand that the table lacks must not be paid as the last one
    // The loop runs on after a match, so if two rows share a name, each raises the event and the
    // last one is paid.
    for (size_t row = 0; row < winCombinations.size(); ++row) {
        if (winCombinations[row].cardCombination.combinationName != hand.combinationName) continue;
        currentWinnerCombination = static_cast<int>(row);
        CombinationManager::CallEvent(currentWinnerCombination);
    }
}

const CardCombinationManager::WinCombination& CardCombinationManager::GetCurrentWinnerCombination() const {
    if (currentWinnerCombination < 0 || currentWinnerCombination >= static_cast<int>(winCombinations.size())) {
        throw engine::Error("The poker pay table has no winning row to pay");
    }
    return winCombinations[currentWinnerCombination];
}

}  // namespace game
