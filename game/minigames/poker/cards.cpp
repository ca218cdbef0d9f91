/*
 * Holds the state of the cards on the table, which are fixed objects that take on the face of
 * whichever deck card is dealt to them. CopyFace changes the table card only and leaves the deck
 * card as it was. A card's hold is stored nowhere but in the active flag of its marker object.
 */
#include "game/minigames/poker/cards.h"

#include "engine/base/error.h"
#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

ENGINE_TYPE(Card);
ENGINE_TYPE(Deck);
ENGINE_TYPE(CardTable);
ENGINE_TYPE(InteractableCard);

void Card::Describe(Description<Card>& type) {
    type.Field("suit", &Card::suit).Field("rank", &Card::rank);
}

int Card::CompareTo(const Card* other) const {
    if (other == this) return 0;
    if (!other) return 1;
    // The difference of the two comparisons gives the sign: 12 against 9 is 1 - 0 = 1, and equal
    // ranks give 0.
    return (rank > other->rank) - (rank < other->rank);
}

void Card::CopyFace(const Card& other) {
    rank = other.rank;
    suit = other.suit;
    const Ref<engine::Image> face = Host().Find<engine::Image>();
    const Ref<engine::Image> otherFace = other.Host().Find<engine::Image>();
    // Rank and suit are already copied, so a card without an image still counts correctly in the
    // hand.
    if (face && otherFace) face->Sprite = otherFace->Sprite;
    // A card drawn with its rank written on it shows the other's rank too.
    const Ref<engine::Label> corner = Host().FindInChildren<engine::Label>();
    const Ref<engine::Label> otherCorner = other.Host().FindInChildren<engine::Label>();
    if (corner && otherCorner) {
        corner->Text = otherCorner->Text;
        corner->Color = otherCorner->Color;
    }
}

void Deck::Describe(Description<Deck>& type) {
    type.Field("cards", &Deck::cards);
}

CardTable& CardTable::GetInstance() {
    if (!instance) throw engine::Error("CardTable is not initialized");
    return *instance;
}

void CardTable::Describe(Description<CardTable>& type) {
    type.Field("cards", &CardTable::cards);
}

void InteractableCard::Describe(Description<InteractableCard>& type) {
    // SetSelected is overloaded, so the cast picks the version without arguments for the click.
    type.Field("backside", &InteractableCard::backside)
        .Field("selected", &InteractableCard::selected)
        .Method("SetSelected", static_cast<void (InteractableCard::*)()>(&InteractableCard::SetSelected));
}

void InteractableCard::SetSelected() {
    // Clicks do nothing while the back is up, so a hold can't change before the card is revealed.
    if (!backside->IsActive()) SetSelected(!IsSelected());
}

}  // namespace game
