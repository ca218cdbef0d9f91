#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

/// A mini-game's table of bets and the one chosen, which its buttons step through.
class BetManager : public Component {
public:
    static engine::Event<int, int>& OnBetChanged();  ///< index (-1 for none) and bet

    std::vector<int> bets;  ///< in table order
    int currentBetValue = 0;
    int currentBetIndex = -1;

    void ResetBet();
    /// The last bet in table order that the wallet covers, or 0.
    int GetMaxBetValue() const;
    /// The first bet after the chosen one, round the table, that the wallet covers, or 0.
    int GetNextBetValue() const;
    /// 0 chooses none; a value outside the table is refused.
    void SetCurrentBetByValue(int value);
    /// A negative index chooses none.
    void SetCurrentBetByIndex(int index);
    /// The bet's place in the table; throws for one that is not there.
    int IndexOfBet(int bet) const;

    const std::vector<int>& GetBets() const { return bets; }
    int GetCurrentBetIndex() const { return currentBetIndex; }
    int GetCurrentBetValue() const { return currentBetValue; }

    static void Describe(Description<BetManager>& type);

private:
    void OnEnable() override { ResetBet(); }
    void Choose(int index);
};

/// Steps the bet, or takes the largest one affordable.
class BetButton : public Component {
public:
    Ref<BetManager> betManager;

    void OnClick(bool isMaxBet);

    static void Describe(Description<BetButton>& type);
};

}  // namespace game
