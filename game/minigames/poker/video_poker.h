#pragma once

#include <vector>

#include "game/minigames/gamble/gamble_manager.h"
#include "game/minigames/gamble/pay_table.h"
#include "game/minigames/poker/card_combination.h"

namespace game {

/// Video poker's dealer: deals five from a shuffle, then replaces the cards not held from the next five.
class Videopoker : public Gamble {
public:
    static constexpr float kRevealDelay = 1;  ///< seconds of real time that the backs show

    Ref<Deck> deck;
    std::vector<Ref<Card>> cards = std::vector<Ref<Card>>(CardTable::kHandSize);
    CardCombination combination;
    std::vector<Ref<Card>> randomCards;  ///< the current shuffle

    /// Five face-down cards from a new shuffle.
    void CardsShuffle();
    void CheckCanPlay() const override;
    /// The deal.
    void StartGambling() override;
    /// The draw.
    void ContinueGambling() override;
    void CheckResult();

    static void Describe(Description<Videopoker>& type);

private:
    void OnStart() override;
    Routine Reveal();
    void ShowCard(int position, const Card& from);
};

/// Runs video poker: a bet pays for a deal, and the draw that follows is free.
class VideoPockerManager : public GambleManager {
public:
    int step = 0;  ///< 1 between the deal and the draw

    void MakeAMove() override;
    void SetGambleState(GambleState state) override;

    static void Describe(Description<VideoPockerManager>& type);

private:
    void OnEnable() override;
    void OnGambleCombinationDefined(ICombination& combination) override;
};

}  // namespace game

namespace game {

/// Video poker's pay table: each row's name, then its prizes.
class BetInterfaceVideoPoker : public PayTable {
public:
    Ref<CardCombinationManager> combinationManager;

    static void Describe(Description<BetInterfaceVideoPoker>& type);

private:
    int RowCount() const override;
    const std::vector<int>& RowPrizes(int row) const override;
    void ShowCombination(int row, Object& container) const override;
};

}  // namespace game
