/*
 * Decides whether a spin wins and what it pays. CheckCombination compares the spin with the pay
 * table row by row and records the first match, GetCurrentWinnerCombination hands that row out,
 * and GetPrize turns a bet into the row's prize. GetPrize goes through the singleton to reach the
 * bet table, so the manager must have been created first.
 */
#include "game/minigames/slots/slot_combination.h"

#include "engine/base/error.h"
#include "engine/reflect/description.h"
#include "game/minigames/gamble/bet_manager.h"

namespace game {

ENGINE_TYPE(Slot);
ENGINE_TYPE(SlotCombinationManager);

void Slot::Describe(Description<Slot>& type) {
    type.Field("id", &Slot::id);
}

void SlotCombination::Describe(Description<SlotCombination>& type) {
    type.Field("slots", &SlotCombination::slots);
}

// Reel order does not count. For ids 1, 1, 2 against 1, 2, 1, the first 1 claims two reels, the
// second 1 finds none left and the 2 claims one: three claims for three symbols, a match. A null
// or foreign combination never matches.
bool SlotCombination::Equals(const ICombination* other) const {
    const auto* result = dynamic_cast<const SlotCombination*>(other);
    if (!result) return false;
    const bool mineShorter = slots.size() <= result->slots.size();
    const std::vector<Ref<Slot>>& shorter = mineShorter ? slots : result->slots;
    const std::vector<Ref<Slot>>& longer = mineShorter ? result->slots : slots;
    std::vector<bool> claimed(longer.size(), false);
    size_t claims = 0;
    for (const Ref<Slot>& symbol : shorter) {
        for (size_t i = 0; i < longer.size(); ++i) {
            if (!claimed[i] && longer[i]->id == symbol->id) {
                claimed[i] = true;
                ++claims;
            }
        }
    }
    return claims == shorter.size();
}

void SlotCombinationManager::WinCombination::Describe(Description<WinCombination>& type) {
    type.Field("slotCombination", &WinCombination::slotCombination).Field("prizes", &WinCombination::prizes);
}

int SlotCombinationManager::WinCombination::GetPrize(int bet) const {
    // The bet's place in the bet table is also its place in prizes, so the two lists must keep the
    // same order. A negative index would become a huge size_t and be refused below as well.
    const size_t index = SlotCombinationManager::Instance().betManager->IndexOfBet(bet);
    if (index >= prizes.size()) throw engine::Error("A row of the slots' pay table has no prize for the bet {}", bet);
    return prizes[index];
}

void SlotCombinationManager::Describe(Description<SlotCombinationManager>& type) {
    type.Field("winCombinations", &SlotCombinationManager::winCombinations)
        .Field("betManager", &SlotCombinationManager::betManager);
}

SlotCombinationManager& SlotCombinationManager::Instance() {
    if (!instance) throw engine::Error("SlotManager is not initialized");
    return *instance;
}

// The index starts at -1, so this throws until the first win.
const SlotCombinationManager::WinCombination& SlotCombinationManager::GetCurrentWinnerCombination() const {
    if (currentWinnerCombination < 0 || currentWinnerCombination >= static_cast<int>(winCombinations.size())) {
        throw engine::Error("The slot machine has no winning row to pay");
    }
    return winCombinations[currentWinnerCombination];
}

bool SlotCombinationManager::CheckCombination(const SlotCombination& result) {
    for (size_t row = 0; row < winCombinations.size(); ++row) {
        if (winCombinations[row].slotCombination.Equals(&result)) {
            // The row is recorded before the event is raised, so whatever the event runs can
            // already read the winner. A loss leaves the previous row in place, so callers must go
            // by the returned bool.
            currentWinnerCombination = static_cast<int>(row);
            CombinationManager::CallEvent(static_cast<int>(row));
            return true;
        }
    }
    return false;
}

}  // namespace game
