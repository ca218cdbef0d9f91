#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Widget;
}

namespace game {

class BetManager;

/// A mini-game's pay table on the screen: a row for each winning combination with its prize at every bet, and a
/// header of the bets. It is built when shown and torn down when hidden.
class PayTable : public Component {
public:
    Ref<engine::Widget> betContainer;
    Ref<engine::Widget> winContainer;
    Ref<Object> win;          ///< a row, with "CombinationContainer" and "PrizeContainer"
    Ref<Object> prize;        ///< a cell with a number and a "Highlight"
    Ref<Object> combination;  ///< how a row's combination is shown
    Ref<BetManager> betManager;

    static void Describe(Description<PayTable>& type);

protected:
    virtual int RowCount() const = 0;
    virtual const std::vector<int>& RowPrizes(int row) const = 0;
    virtual void ShowCombination(int row, Object& container) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void AddPrize(Object& row, int index, int value) const;
};

}  // namespace game
