#pragma once

#include <vector>

#include "game/minigames/gamble/gamble.h"

namespace engine {
class Image;
}

namespace game {

enum class Suits { Hearts, Diamonds, Clubs, Spades };

/// A playing card, with ranks 2 to 10, then 11 for the jack up to 14 for the ace, which is never low.
class Card : public Component {
public:
    Suits suit = Suits::Hearts;
    int rank = 2;

    /// By rank alone; any card ranks above none.
    int CompareTo(const Card* other) const;
    void SetSuit(Suits value) { suit = value; }
    void SetRank(int value) { rank = value; }
    Suits GetSuits() const { return suit; }
    int GetRank() const { return rank; }
    /// Takes another card's rank, suit and face.
    void CopyFace(const Card& other);

    static void Describe(Description<Card>& type);
};

/// The cards that a hand is dealt from.
class Deck : public Asset {
public:
    static constexpr int kCardsPerHand = 10;  ///< the deal and the draw

    std::vector<Ref<Card>> cards;

    static void Describe(Description<Deck>& type);
};

/// The five cards on the table.
class CardTable : public Component {
public:
    static constexpr int kHandSize = 5;

    static inline Ref<CardTable> instance;
    /// Throws "CardTable is not initialized" when there is none.
    static CardTable& GetInstance();

    std::vector<Ref<Card>> cards;

    const std::vector<Ref<Card>>& GetCards() const { return cards; }

    static void Describe(Description<CardTable>& type);

private:
    void OnCreate() override { instance = this; }
};

/// A table card's back and hold marker; a click holds or releases it once it is face up.
class InteractableCard : public Component {
public:
    Ref<Object> backside;
    Ref<Object> selected;

    void SetSelected();
    void SetSelected(bool on) { selected->SetActive(on); }
    bool IsSelected() const { return selected->IsActive(); }
    void SetBacksideActive(bool on) { backside->SetActive(on); }

    static void Describe(Description<InteractableCard>& type);
};

}  // namespace game
