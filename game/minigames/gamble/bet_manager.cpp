/*
 * Holds which bet of the table is chosen, with index and value changed together and then announced
 * through one event shared by all tables. Buttons ask for the next or largest affordable bet and
 * pass the value back, which is looked up again and checked against the wallet.
 */
#include "game/minigames/gamble/bet_manager.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/reflect/description.h"
#include "game/minigames/gamble/gamble.h"

namespace game {
namespace {

engine::RunState<engine::Event<int, int>> betChanged;

}  // namespace

ENGINE_TYPE(BetManager);
ENGINE_TYPE(BetButton);

engine::Event<int, int>& BetManager::OnBetChanged() {
    return *betChanged;
}

void BetManager::Describe(Description<BetManager>& type) {
    type.Field("bets", &BetManager::bets)
        .Method("SetCurrentBetByIndex", &BetManager::SetCurrentBetByIndex)
        .Method("ResetBet", &BetManager::ResetBet);
}

void BetManager::ResetBet() {
    currentBetValue = 0;
    currentBetIndex = -1;
    // Raised after both fields are set, since listeners read them back.
    OnBetChanged().Raise(-1, 0);
}

int BetManager::GetMaxBetValue() const {
    const int money = Currency::GetValue();
    int found = 0;
    for (const int bet : bets) {
        // A later match replaces an earlier one: with bets 10, 50, 100 and 60 in the wallet this
        // ends at 50.
        if (money >= bet) found = bet;
    }
    return found;
}

int BetManager::GetNextBetValue() const {
    const int money = Currency::GetValue();
    const int count = static_cast<int>(bets.size());
    for (int step = 1; step <= count; ++step) {
        // With none chosen the index is -1, so in a table of 3 the first step gives (-1 + 1 + 3) %
        // 3 = 0. The last step comes back to the chosen bet itself, and an empty table never gets
        // here.
        const int bet = bets[(currentBetIndex + step + count) % count];
        if (money >= bet) return bet;
    }
    return 0;
}

int BetManager::IndexOfBet(int bet) const {
    const auto found = std::ranges::find(bets, bet);
    if (found == bets.end()) throw engine::Error("The bet {} is not in the table of {}", bet, Host().Name());
    return static_cast<int>(found - bets.begin());
}

void BetManager::SetCurrentBetByValue(int value) {
    // 0 is what the two getters return when no bet is affordable.
    if (value == 0 || Currency::GetValue() < value) return ResetBet();
    Choose(IndexOfBet(value));
}

void BetManager::SetCurrentBetByIndex(int index) {
    if (index < 0) return ResetBet();
    if (index >= static_cast<int>(bets.size())) {
        throw engine::Error("The bet index {} is outside the table of {}", index, Host().Name());
    }
    // An unaffordable bet clears the earlier choice too.
    if (Currency::GetValue() < bets[index]) return ResetBet();
    Choose(index);
}

void BetManager::Choose(int index) {
    currentBetIndex = index;
    currentBetValue = bets[index];
    OnBetChanged().Raise(index, currentBetValue);
}

void BetButton::Describe(Description<BetButton>& type) {
    type.Field("betManager", &BetButton::betManager).Method("OnClick", &BetButton::OnClick);
}

void BetButton::OnClick(bool isMaxBet) {
    betManager->SetCurrentBetByValue(isMaxBet ? betManager->GetMaxBetValue() : betManager->GetNextBetValue());
}

}  // namespace game
