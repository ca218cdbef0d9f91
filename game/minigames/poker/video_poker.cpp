/*
 * Plays a round in two steps over one shuffle. StartGambling shows the first five shuffled cards,
 * ContinueGambling replaces those not held from the next five, and each ends in Reveal, which
 * waits, turns the cards up and passes the hand to DefineCombination. The manager uses step to
 * tell the two results apart: the first only pauses for the player's holds, the second is judged
 * and settled. The pay table view reads its rows from the same kind of combination manager that
 * does the judging.
 */
#include "game/minigames/poker/video_poker.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/reflect/description.h"
#include "engine/reflect/enum.h"
#include "engine/scene/routine.h"
#include "engine/ui/label.h"
#include "game/localization/localized_text.h"
#include "game/minigames/gamble/bet_manager.h"

namespace game {

ENGINE_TYPE(Videopoker);
ENGINE_TYPE(VideoPockerManager);

void Videopoker::Describe(Description<Videopoker>& type) {
    type.Field("deck", &Videopoker::deck);
}

void Videopoker::OnStart() {
    const std::vector<Ref<Card>>& table = CardTable::GetInstance().cards;
    if (table.size() != CardTable::kHandSize) throw engine::Error("The card table holds {} cards, not 5", table.size());
    cards = table;
    CardsShuffle();
}

// The draw reads up to randomCards[9], so a smaller deck would run past the end of the shuffle.
void Videopoker::CheckCanPlay() const {
    if (!deck || deck->cards.size() < Deck::kCardsPerHand) {
        throw engine::Error("The deck of {} holds fewer than {} cards", Host().Name(), Deck::kCardsPerHand);
    }
}

void Videopoker::CardsShuffle() {
    CheckCanPlay();
    // A key for each card, and a stable order by keys: equal keys keep the deck's order.
    engine::RandomStream shuffle(Random().Next());
    std::vector<std::pair<int, Ref<Card>>> keyed;
    for (const Ref<Card>& card : deck->cards) keyed.emplace_back(shuffle.Range(0, INT32_MAX), card);
    std::ranges::stable_sort(keyed, {}, &std::pair<int, Ref<Card>>::first);
    randomCards.clear();
    for (auto& [key, card] : keyed) randomCards.push_back(card);

    for (int k = 0; k < CardTable::kHandSize; ++k) {
        // The overload with an argument ignores the back, so it clears old holds whichever way the
        // card faces.
        CardTable::GetInstance().cards[k]->Host().Get<InteractableCard>().SetSelected(false);
        ShowCard(k, *randomCards[k]);
    }
}

void Videopoker::ShowCard(int position, const Card& from) {
    Card& card = *CardTable::GetInstance().cards[position];
    // With its back up, the card keeps its new face hidden until Reveal, and can't be held or
    // released meanwhile.
    card.Host().Get<InteractableCard>().SetBacksideActive(true);
    card.CopyFace(from);
}

void Videopoker::StartGambling() {
    cards = CardTable::GetInstance().cards;  // in table order again, as a deal may come before the first frame
    CardsShuffle();
    StartRoutine(Reveal());
}

void Videopoker::ContinueGambling() {
    const std::vector<Ref<Card>>& table = CardTable::GetInstance().cards;
    for (int k = 0; k < CardTable::kHandSize; ++k) {
        // A card is replaced from five places further on in the shuffle: position 2 takes
        // randomCards[7]. Draw cards thus never repeat a dealt entry, and those meant for held
        // positions go unused.
        if (!table[k]->Host().Get<InteractableCard>().IsSelected()) ShowCard(k, *randomCards[k + CardTable::kHandSize]);
    }
    // The hand tests need rank order, and ranks are final only after the replacements above. Only
    // this list of references is sorted; the cards keep their places on the table.
    std::ranges::stable_sort(cards, {}, [](const Ref<Card>& card) { return card->rank; });
    StartRoutine(Reveal());
}

// Both the deal and the draw finish here, and the result is reported only once the backs are down.
Routine Videopoker::Reveal() {
    co_await engine::RealSeconds(kRevealDelay);
    for (const Ref<Card>& card : CardTable::GetInstance().cards) {
        card->Host().Get<InteractableCard>().SetBacksideActive(false);
    }
    CheckResult();
}

// After the deal the cards are still in table order, so that hand must not be judged; only the one
// after the draw is sorted.
void Videopoker::CheckResult() {
    combination = CardCombination(cards);
    DefineCombination(combination);
}

void VideoPockerManager::Describe(Description<VideoPockerManager>& type) {
    type.Extends<GambleManager>();
}

// A game left between deal and draw starts again with a deal when it is reopened.
void VideoPockerManager::OnEnable() {
    GambleManager::OnEnable();
    step = 0;
}

void VideoPockerManager::MakeAMove() {
    // Pause marks the wait between deal and draw, so this move draws without going through
    // PlayRound and its bet table.
    if (currentGambleState == GambleState::Pause) {
        if (!GambleInst) throw engine::Error("{} was asked to draw before its game started", Host().Name());
        SetGambleState(GambleState::Gambling);
        GambleInst->ContinueGambling();
        return;
    }
    PlayRound(*CardCombinationManager::Instance()->betManager);
}

void VideoPockerManager::OnGambleCombinationDefined(ICombination& combination) {
    CardCombination& hand = OwnResult<CardCombination>(combination);
    if (step == 0) {
        SetGambleState(GambleState::Pause);
        step = 1;
        return;
    }
    // CheckCombination runs before the state is set, because the prize lookup in SetGambleState
    // reads the row it records.
    SetGambleState(CardCombinationManager::Instance()->CheckCombination(hand) ? GambleState::Win : GambleState::Lose);
    step = 0;
}

void VideoPockerManager::SetGambleState(GambleState state) {
    const CardCombinationManager& table = *CardCombinationManager::Instance();
    // The prize is passed as a function, so the winning row is looked up only if it is called;
    // without such a row the lookup throws.
    SettleState(state, *table.betManager, [&](int bet) { return table.GetCurrentWinnerCombination().GetPrize(bet); });
}

}  // namespace game

namespace game {

ENGINE_TYPE(BetInterfaceVideoPoker);

void BetInterfaceVideoPoker::Describe(Description<BetInterfaceVideoPoker>& type) {
    type.Extends<PayTable>().Field("combinationManager", &BetInterfaceVideoPoker::combinationManager);
}

int BetInterfaceVideoPoker::RowCount() const {
    return static_cast<int>(combinationManager->winCombinations.size());
}

// The row isn't checked here; PayTable::OnEnable stays below RowCount.
const std::vector<int>& BetInterfaceVideoPoker::RowPrizes(int row) const {
    return combinationManager->winCombinations[row].prizes;
}

void BetInterfaceVideoPoker::ShowCombination(int row, Object& container) const {
    Object& cell = combination->Clone(container);
    cell.SetActive(true);
    const VideopokerCombination name = combinationManager->winCombinations[row].cardCombination.combinationName;
    // The name is the key of its text in the player's language.
    engine::Label& label = *cell.FindInChildren<engine::Label>();
    label.Text = engine::EnumName(name);
    // Added after the text is set, so the key is already in the label.
    label.Host().Add<LocalizedText>();
}

}  // namespace game
