/*
 * Builds a grid of prizes from data that a subclass supplies through RowCount, RowPrizes and
 * ShowCombination. OnEnable clones one row per combination, fills it with a cell per bet, and then
 * adds bet headers above the columns of rows. OnDisable destroys what the containers hold, so each
 * showing starts afresh from the current bets and prizes.
 */
#include "game/minigames/gamble/pay_table.h"

#include "engine/base/error.h"
#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "engine/ui/layouts.h"
#include "engine/ui/widget.h"
#include "game/minigames/gamble/bet_manager.h"
#include "game/minigames/gamble/gamble_widgets.h"

namespace game {

void PayTable::Describe(Description<PayTable>& type) {
    type.Field("betContainer", &PayTable::betContainer)
        .Field("winContainer", &PayTable::winContainer)
        .Field("win", &PayTable::win)
        .Field("prize", &PayTable::prize)
        .Field("combination", &PayTable::combination)
        .Field("betManager", &PayTable::betManager);
}

// Serves both prize rows and headers; index is the bet's position, which tells the cell's
// highlighter which bet it belongs to.
void PayTable::AddPrize(Object& row, int index, int value) const {
    Object& cell = prize->Clone(row.FindChild("PrizeContainer"));
    cell.SetActive(true);
    cell.FindInChildren<engine::Label>()->Text = std::to_string(value);
    cell.FindChild("Highlight")->Get<BetHighlighter>().index = index;
}

void PayTable::OnEnable() {
    const float cellWidth = winContainer->Host().Get<engine::GridLayout>().CellSize.x;
    // The width is a divisor below, so zero must be refused before any row is made.
    if (cellWidth <= 0) throw engine::Error("{}'s pay table has a grid with no cell width", Host().Name());
    const std::vector<int>& bets = betManager->bets;
    for (int r = 0; r < RowCount(); ++r) {
        const std::vector<int>& prizes = RowPrizes(r);
        // Each bet needs a prize at its own index; a longer prize list is accepted and its extra
        // entries are not shown.
        if (prizes.size() < bets.size()) {
            throw engine::Error("Row {} of {}'s pay table has {} prizes for {} bets", r, Host().Name(), prizes.size(),
                                bets.size());
        }
        Object& row = win->Clone(winContainer->Host());
        row.SetActive(true);
        row.Get<CombinationHighlighter>().index = r;
        ShowCombination(r, *row.FindChild("CombinationContainer"));
        for (int i = 0; i < static_cast<int>(bets.size()); ++i) AddPrize(row, i, prizes[i]);
    }

    // One header for each whole grid cell that fits across: a container 900 wide with cells 300
    // wide gets 3, and one 850 wide gets 2.
    const int headers = static_cast<int>(winContainer->Size().x / cellWidth);
    for (int h = 0; h < headers; ++h) {
        Object& header = win->Clone(betContainer->Host());
        header.SetActive(true);
        for (int j = 0; j < static_cast<int>(bets.size()); ++j) AddPrize(header, j, bets[j]);
    }
}

void PayTable::OnDisable() {
    for (const Ref<engine::Widget>& container : {winContainer, betContainer}) {
        if (!container) continue;
        for (const Ref<Object>& child : container->Host().Children()) child->Destroy();
    }
}

}  // namespace game
