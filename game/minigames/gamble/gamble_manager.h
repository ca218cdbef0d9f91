#pragma once

#include <functional>

#include "game/minigames/gamble/gamble.h"

namespace game {

class BetManager;

/// Runs one mini-game: takes the bet, starts its machine, and pays what the machine's result wins.
/// Only one may be enabled at a time, since each accepts only its own game's results.
class GambleManager : public Component {
public:
    static engine::Event<GambleState>& OnGambleStateChanged();
    static engine::Event<int>& OnGambleMoneyChanged();

    static constexpr Vec3 kMachinePosition{0, 300, 3.4f};

    Ref<Object> MinigameUi;
    int Money = 0;  ///< the wallet as taken at the start, then kept in step with bets and prizes
    Ref<Gamble> gamble;
    Ref<Gamble> GambleInst;
    GambleState currentGambleState = GambleState::Gambling;

    /// Shows the game and copies its machine when none lives.
    virtual void StartMiniGame();
    virtual void MakeAMove() = 0;
    virtual void SetGambleState(GambleState state);
    void CallEvent(int money) { OnGambleMoneyChanged().Raise(money); }
    GambleState GetCurrentGambleState() const { return currentGambleState; }

    static void Describe(Description<GambleManager>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnGambleCombinationDefined(ICombination& combination) = 0;

    /// Pays the bet and starts a round; a bet the cached money cannot cover is refused.
    void PlayRound(const BetManager& bets);
    /// The games' shared state change: logs it, pays a win's prize, then tells the listeners.
    void SettleState(GambleState state, const BetManager& bets, const std::function<int(int bet)>& prizeAt);
    /// The result as the game's own kind, or an error naming the intruder.
    template <class Result>
    Result& OwnResult(ICombination& combination) const {
        if (auto* own = dynamic_cast<Result*>(&combination)) return *own;
        throw engine::Error("{} got another game's result: only one mini-game may be open", Host().Name());
    }
};

}  // namespace game
