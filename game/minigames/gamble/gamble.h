#pragma once

#include "game/prelude.h"

namespace game {

enum class GambleState { Gambling, Pause, Win, Lose };
enum class GambleButtonType { BetStep, BetMax, Spin, Help };

/// The result of one round of a mini-game, which only its own game's pay table can read.
class ICombination {
public:
    virtual ~ICombination() = default;
};

/// The machine of a mini-game: it plays a round on real time and then defines its result.
class Gamble : public Component {
public:
    /// Every machine's results, for the one mini-game that is open.
    static engine::Event<ICombination&>& OnGambleCombinationDefined();

    /// Throws when the machine's content cannot play a round, before any bet is taken.
    virtual void CheckCanPlay() const {}
    virtual void StartGambling() = 0;
    virtual void ContinueGambling() {}

protected:
    void DefineCombination(ICombination& combination) { OnGambleCombinationDefined().Raise(combination); }
};

/// The player's wallet as the mini-games see it.
class Currency {
public:
    static int GetValue();
    /// Added in 64 bits, so that a prize never wraps the wallet; the wallet clamps it.
    static void AddValue(int value);
    static void SubtractValue(int value);

    /// The last prize won.
    static int& Prize();
};

/// Tells the pay tables which row has just won.
class CombinationManager {
public:
    static engine::Event<int>& OnCurrentWinnerCombinationChanged();
    static void CallEvent(int index) { OnCurrentWinnerCombinationChanged().Raise(index); }
};

/// The player's text of a key, or the key itself while no language is loaded.
std::string GambleText(std::string_view key);

}  // namespace game
