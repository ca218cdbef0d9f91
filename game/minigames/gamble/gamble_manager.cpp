/*
 * Carries a round from bet to payout. Starting the game copies the machine and caches the wallet;
 * a move takes the bet and sets the machine going. The machine's result comes back through a
 * shared event to the concrete game, which can settle it with its own prize function. Disabling
 * the manager destroys the machine, so a game must be started again before the next move.
 */
#include "game/minigames/gamble/gamble_manager.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/reflect/description.h"
#include "game/minigames/gamble/bet_manager.h"
#include "game/player/stats/player_info_manager.h"

namespace game {
namespace {

engine::RunState<engine::Event<GambleState>> stateChanged;
engine::RunState<engine::Event<int>> moneyChanged;

}  // namespace

engine::Event<GambleState>& GambleManager::OnGambleStateChanged() {
    return *stateChanged;
}

engine::Event<int>& GambleManager::OnGambleMoneyChanged() {
    return *moneyChanged;
}

void GambleManager::Describe(Description<GambleManager>& type) {
    type.Field("MinigameUi", &GambleManager::MinigameUi)
        .Field("gamble", &GambleManager::gamble)
        .Method("StartMiniGame", &GambleManager::StartMiniGame)
        .Method("MakeAMove", &GambleManager::MakeAMove);
}

void GambleManager::StartMiniGame() {
    MinigameUi->SetActive(true);
    if (!GambleInst) {
        GambleInst = engine::CloneWith(*gamble, kMachinePosition, Quat::Euler(0, 180, 0));
    }
    // Read again on every start, even when the machine is kept.
    Money = Currency::GetValue();
}

void GambleManager::OnEnable() {
    ListenWhileEnabled(Gamble::OnGambleCombinationDefined(), &GambleManager::OnGambleCombinationDefined);
    // Set directly, so no listener hears of a state change on enabling.
    currentGambleState = GambleState::Gambling;
}

void GambleManager::OnDisable() {
    if (MinigameUi) MinigameUi->SetActive(false);
    if (GambleInst) GambleInst->Host().Destroy();
    GambleInst = {};
}

void GambleManager::SetGambleState(GambleState state) {
    currentGambleState = state;
    OnGambleStateChanged().Raise(state);
}

void GambleManager::PlayRound(const BetManager& bets) {
    if (!GambleInst) throw engine::Error("{} was asked for a move before its game started", Host().Name());
    const int bet = bets.currentBetValue;
    if (bet <= 0) throw engine::Error("{} was asked for a move with no bet chosen", Host().Name());
    // Checked before any money moves, so a machine that throws here costs the player nothing.
    GambleInst->CheckCanPlay();
    // With 50 cached and a bet of 100 the move ends here, with the wallet and the state untouched.
    if (Money - bet < 0) {
        Log::Info("Game Over!");
        return;
    }
    Currency::SubtractValue(bet);
    Money -= bet;
    // Goes before the state change: the money event makes the buttons work out their usability
    // again, and Gambling then switches them off for the round.
    CallEvent(Money);
    SetGambleState(GambleState::Gambling);
    GambleInst->StartGambling();
}

void GambleManager::SettleState(GambleState state, const BetManager& bets, const std::function<int(int bet)>& prizeAt) {
    // A result that arrives after the machine is destroyed pays nothing.
    if (!GambleInst) return;
    switch (state) {
        case GambleState::Gambling: Log::Info("Gambling..."); break;
        case GambleState::Pause: Log::Info("Paused"); break;
        case GambleState::Win: {
            Log::Info("You win");
            const int prize = prizeAt(bets.currentBetValue);
            Currency::AddValue(prize);
            // Stored before the state is announced, because the result text reads it on Win.
            Currency::Prize() = prize;
            // Added in 64 bits and cut to the same maximum as the wallet, so the cached figure
            // neither overflows nor runs ahead of it.
            Money = static_cast<int>(std::min<int64_t>(int64_t{Money} + prize, PlayerInfoManager::MoneyMaxValue));
            CallEvent(Money);
            break;
        }
        case GambleState::Lose: Log::Info("You lose"); break;
        default: throw std::out_of_range("Unknown gamble state");
    }
    // The qualified name skips virtual dispatch, so an override of SetGambleState can call this
    // method without recursing.
    GambleManager::SetGambleState(state);
}

}  // namespace game
