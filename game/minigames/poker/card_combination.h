#pragma once

#include <span>
#include <vector>

#include "game/core/bases/scene_instance.h"
#include "game/minigames/poker/cards.h"

namespace game {

class BetManager;

/// The winning hands, best first, which is also the order they are tested in.
enum class VideopokerCombination {
    RoyalFlush,
    StraightFlush,
    FourOfAKind,
    FullHouse,
    Flush,
    Straight,
    ThreeOfAKind,
    TwoPairs,
    JacksOrBetter,
};

/// A hand of five, and the name of what it makes.
class CardCombination : public ICombination {
public:
    VideopokerCombination combinationName = VideopokerCombination::RoyalFlush;
    std::vector<Ref<Card>> cards;

    CardCombination() = default;
    explicit CardCombination(std::vector<Ref<Card>> hand) : cards(std::move(hand)) {}

    VideopokerCombination GetCombinationName() const { return combinationName; }
    void SetCombinationName(VideopokerCombination name) { combinationName = name; }
    const std::vector<Ref<Card>>& GetCards() const { return cards; }

    static void Describe(Description<CardCombination>& type);
};

/// The tests of a hand of five, each on the cards sorted by rank.
class CardCombinationsContainer {
public:
    using Hand = std::span<const Ref<Card>>;

    static bool IsRoyalFlush(Hand hand);
    static bool IsStraightFlush(Hand hand);
    static bool IsFourofaKind(Hand hand);
    static bool IsFullHouse(Hand hand);
    static bool IsFlush(Hand hand);
    static bool IsStraight(Hand hand);
    static bool IsThreeofaKind(Hand hand);
    static bool IsTwoPairs(Hand hand);
    static bool IsHighPair(Hand hand);

    /// The best combination the sorted hand makes, or none.
    static std::optional<VideopokerCombination> Best(Hand hand);
};

/// Video poker's pay table, which names the row that a hand wins.
class CardCombinationManager : public Component, public SceneInstance<CardCombinationManager> {
public:
    /// A row of the pay table: a combination's name and its prize at each bet.
    struct WinCombination {
        CardCombination cardCombination;
        std::vector<int> prizes;  ///< parallel to the bet table

        int GetPrize(int bet) const;

        static void Describe(Description<WinCombination>& type);
    };

    std::vector<WinCombination> winCombinations;
    Ref<BetManager> betManager;
    int currentWinnerCombination = -1;  ///< the row of the last win

    /// Names the hand's best combination and lights its row; false when it makes none.
    bool CheckCombination(CardCombination& hand);
    void SetCurrentWinnerCombination(const CardCombination& hand);
    /// Throws when no row has won.
    const WinCombination& GetCurrentWinnerCombination() const;
    const std::vector<WinCombination>& GetWinCombinations() const { return winCombinations; }
    const BetManager& GetBetManager() const { return *betManager; }

    static void Describe(Description<CardCombinationManager>& type);

private:
    void OnCreate() override { Register(); }
};

}  // namespace game
