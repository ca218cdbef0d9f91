#pragma once

#include <vector>

#include "game/minigames/gamble/gamble.h"

namespace game {

class BetManager;

/// One symbol of the slot machine. Its id is also where a reel rests to show it.
class Slot : public Component {
public:
    int id = 0;

    static void Describe(Description<Slot>& type);
};

/// Symbols in reel order: a spin's result, or a row of the pay table.
class SlotCombination : public ICombination {
public:
    std::vector<Ref<Slot>> slots;

    SlotCombination() = default;
    explicit SlotCombination(std::vector<Ref<Slot>> symbols) : slots(std::move(symbols)) {}

    const std::vector<Ref<Slot>>& GetSlots() const { return slots; }
    /// Set-like: each symbol of the shorter side claims every unclaimed reel of the other that shows it, and the
    /// two match when the claims number exactly the shorter side's length.
    bool Equals(const ICombination* other) const;

    static void Describe(Description<SlotCombination>& type);
};

/// The slot machine's pay table, which names the row that a spin wins.
class SlotCombinationManager : public Component {
public:
    /// A row of the pay table: a combination and its prize at each bet.
    struct WinCombination {
        SlotCombination slotCombination;
        std::vector<int> prizes;  ///< parallel to the bet table

        int GetPrize(int bet) const;
        const std::vector<int>& GetPrizes() const { return prizes; }
        const SlotCombination& GetSlotCombination() const { return slotCombination; }

        static void Describe(Description<WinCombination>& type);
    };

    static inline Ref<SlotCombinationManager> instance;
    /// Throws "SlotManager is not initialized" when there is none.
    static SlotCombinationManager& Instance();

    std::vector<WinCombination> winCombinations;  ///< in priority order
    Ref<BetManager> betManager;
    int currentWinnerCombination = -1;  ///< the row of the last win

    /// The first row that matches wins and lights up; false when none does.
    bool CheckCombination(const SlotCombination& result);
    const std::vector<WinCombination>& GetWinCombinations() const { return winCombinations; }
    /// Throws when no row has won.
    const WinCombination& GetCurrentWinnerCombination() const;

    static void Describe(Description<SlotCombinationManager>& type);

private:
    void OnCreate() override { instance = this; }
};

}  // namespace game
