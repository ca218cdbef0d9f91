/*
 * Joins the mini-games to the player's money, the translations and the events that carry results
 * and winning rows.
 */
#include "game/minigames/gamble/gamble.h"

#include "engine/math/scalar.h"
#include "game/localization/localization_manager.h"
#include "game/player/stats/player_info_manager.h"

namespace game {
namespace {

engine::RunState<engine::Event<ICombination&>> combinationDefined;
engine::RunState<engine::Event<int>> winnerChanged;
engine::RunState<int> lastPrize;

}  // namespace

engine::Event<ICombination&>& Gamble::OnGambleCombinationDefined() {
    return *combinationDefined;
}

engine::Event<int>& CombinationManager::OnCurrentWinnerCombinationChanged() {
    return *winnerChanged;
}

int Currency::GetValue() {
    return PlayerInfoManager::Money();
}

void Currency::AddValue(int value) {
    // The sum is held between 0 and the wallet's maximum, so taking 50 from 30 leaves 0; whoever
    // takes a bet must check the balance first.
    PlayerInfoManager::SetMoney(
        engine::ClampedSum(PlayerInfoManager::Money(), value, 0, PlayerInfoManager::MoneyMaxValue));
}

void Currency::SubtractValue(int value) {
    AddValue(-value);
}

// Handed out by reference, so the payer writes it and the result text reads it.
int& Currency::Prize() {
    return *lastPrize;
}

std::string GambleText(std::string_view key) {
    const Ref<LocalizationManager> texts = LocalizationManager::instance;
    return texts ? texts->Translate(key) : std::string(key);
}

}  // namespace game
