/*
 * Draws a spin's symbols first, turns the reels for show, and settles the round from the draw.
 * StartGambling gives each reel its symbol; the result is then read either by the delayed
 * CheckLater or early by StopSpinning, with awaitingResult telling whether it is still due.
 * SlotMachineManager checks the result against the SlotCombinationManager singleton, which must
 * exist by then, and settles the round as won or lost. The stop button and the rows of the pay
 * table are here too.
 */
#include "game/minigames/slots/slot_machine.h"

#include <cmath>

#include "engine/audio/sound_source.h"
#include "engine/base/error.h"
#include "engine/reflect/description.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/minigames/gamble/bet_manager.h"

namespace game {

ENGINE_TYPE(ReelRotation);
ENGINE_TYPE(UiReelRotation);
ENGINE_TYPE(SlotMachine);
ENGINE_TYPE(UiSlotMachine);
ENGINE_TYPE(SlotMachineManager);
ENGINE_TYPE(StopSpinning);

void SlotReel::Describe(Description<SlotReel>& type) {
    type.Field("rotationSpeed", &SlotReel::rotationSpeed).Field("time", &SlotReel::time);
}

void SlotReel::OnCreate() {
    sound = Host().Find<engine::SoundSource>();
}

// Starting a reel that still turns simply gives it a new target and a fresh clock.
void SlotReel::Rotate(Ref<Slot> target) {
    targetSlot = std::move(target);
    t = 0;
    isRotating = true;
    if (sound) sound->Play();
}

// May be called on a reel that has already stopped, which just rests again, or on one that has
// never spun, which has no target and stays where it is.
void SlotReel::StopRotation() {
    if (targetSlot) Rest();
    isRotating = false;
    if (sound) sound->Stop();
}

// The reel keeps its own real-time clock, apart from the machine's timeToStopRotation: reading the
// result does not wait for the reels.
void SlotReel::OnFrame() {
    if (!isRotating) return;
    t += Time::RealDelta();
    if (t > time) {
        StopRotation();
    } else {
        Turn();
    }
}

void ReelRotation::Describe(Description<ReelRotation>& type) {
    type.Extends<SlotReel>();
}

// The step is scaled by the frame's length: 500 degrees a second over a 0.02 s frame turns the
// reel 10 degrees.
void ReelRotation::Turn() {
    Host().Turn(Quat::AngleAxis(rotationSpeed * Time::RealDelta(), Vec3::Up()));
}

// The symbol's id is used as an angle in degrees. The rotation is set outright, so where the
// turning left off does not matter.
void ReelRotation::Rest() {
    Host().SetLocalRotation(Quat::Euler(static_cast<float>(targetSlot->id), 0, -90));
}

void UiReelRotation::Describe(Description<UiReelRotation>& type) {
    type.Extends<SlotReel>()
        .Field("scrollingPanel", &UiReelRotation::scrollingPanel)
        .Field("diamondUi", &UiReelRotation::diamondUi)
        .Field("cherryUi", &UiReelRotation::cherryUi)
        .Field("sevenUi", &UiReelRotation::sevenUi)
        .Field("lemonUi", &UiReelRotation::lemonUi)
        .Field("horseshoeUi", &UiReelRotation::horseshoeUi)
        .Field("heartUi", &UiReelRotation::heartUi);
}

// The order matters: OnStart saves the positions by index in this list and Rest reads them back by
// the same index.
std::vector<Ref<engine::Widget>> UiReelRotation::Symbols() const {
    return {diamondUi, cherryUi, sevenUi, lemonUi, horseshoeUi, heartUi};
}

void UiReelRotation::OnStart() {
    defaultPositions.clear();
    for (const Ref<engine::Widget>& symbol : Symbols()) {
        // A missing symbol still takes a place, so that the later indexes stay in step.
        defaultPositions.push_back(symbol ? symbol->Host().LocalPosition() : Vec3());
    }
}

void UiReelRotation::Turn() {
    // The strip runs round: it rests at or below its first symbol, and past its own height it starts over, so that
    // the symbols keep passing the window.
    Object& strip = scrollingPanel->Host();
    // With a height of 600 and a speed of 500, a strip at 0 moves to 500 and wraps to -100; the
    // next frame takes it to 400, which wraps to -200.
    Vec3 position = strip.LocalPosition() + Vec3::Up() * static_cast<float>(rotationSpeed);
    // A strip without height is not wrapped, as fmod by zero gives no number.
    if (const float height = scrollingPanel->Size().y; height > 0) {
        position.y = std::fmod(position.y, height);
        if (position.y > 0) position.y -= height;
    }
    strip.SetLocalPosition(position);
}

// Here the id is a distance: a symbol with id 120 rests the strip at -120. Before OnStart has run
// there are no saved positions, and the loop does nothing.
void UiReelRotation::Rest() {
    scrollingPanel->Host().SetLocalPosition({0, -static_cast<float>(targetSlot->id), 0});
    const std::vector<Ref<engine::Widget>> symbols = Symbols();
    for (size_t i = 0; i < symbols.size() && i < defaultPositions.size(); ++i) {
        if (symbols[i]) symbols[i]->Host().SetLocalPosition(defaultPositions[i]);
    }
}

void SlotMachine::Describe(Description<SlotMachine>& type) {
    type.Field("reels", &SlotMachine::reels)
        .Field("timeToStopRotation", &SlotMachine::timeToStopRotation)
        .Field("slots", &SlotMachine::slots);
}

void SlotMachine::CheckCanPlay() const {
    if (slots.empty()) throw engine::Error("The slot machine {} has no symbols to draw", Host().Name());
}

// Each reel draws on its own, so a symbol can come up several times. The draw is kept in reel
// order in totalSlots and is final before any reel moves; the turning cannot change the result.
void SlotMachine::StartGambling() {
    CheckCanPlay();
    totalSlots.clear();
    for (const Ref<SlotReel>& reel : reels) {
        const Ref<Slot>& drawn = slots[Random().Range(0, static_cast<int>(slots.size()))];
        totalSlots.push_back(drawn);
        reel->Rotate(drawn);
    }
    awaitingResult = true;
    StartRoutine(CheckLater());
}

Routine SlotMachine::CheckLater() {
    co_await engine::RealSeconds(static_cast<float>(timeToStopRotation));
    CheckResult();
}

void SlotMachine::StopSpinning() {
    // The pending CheckLater has to go first, or it would read the same spin again later. Once the
    // result has been read, a further call only rests the reels.
    StopRoutines();
    for (const Ref<SlotReel>& reel : reels) reel->StopRotation();
    if (awaitingResult) CheckResult();
}

void SlotMachine::CheckResult() {
    // Lowered before the result is passed on, so that a new spin started in response keeps its own
    // flag.
    awaitingResult = false;
    combination = SlotCombination(totalSlots);
    DefineCombination(combination);
}

void UiSlotMachine::Describe(Description<UiSlotMachine>& type) {
    type.Extends<SlotMachine>();
}

void SlotMachineManager::Describe(Description<SlotMachineManager>& type) {
    type.Extends<GambleManager>();
}

void SlotMachineManager::StartMiniGame() {
    MinigameUi->SetActive(true);
    // A machine that is already set is kept when the page opens again; the balance is read afresh
    // each time.
    if (!GambleInst) GambleInst = gamble;
    Money = Currency::GetValue();
}

void SlotMachineManager::MakeAMove() {
    PlayRound(*SlotCombinationManager::Instance().betManager);
}

void SlotMachineManager::SetGambleState(GambleState state) {
    const SlotCombinationManager& table = SlotCombinationManager::Instance();
    // The prize is passed as a function, so the lookup, which throws while no row has won, runs
    // only if it is asked for.
    SettleState(state, *table.betManager, [&](int bet) { return table.GetCurrentWinnerCombination().GetPrize(bet); });
}

void SlotMachineManager::OnDisable() {
    if (MinigameUi) MinigameUi->SetActive(false);
}

void SlotMachineManager::OnGambleCombinationDefined(ICombination& combination) {
    // The check must come before the state changes, since it records the row that the prize is
    // read from.
    const bool won = SlotCombinationManager::Instance().CheckCombination(OwnResult<SlotCombination>(combination));
    SetGambleState(won ? GambleState::Win : GambleState::Lose);
}

UiSlotMachine& SlotMachineManager::GetSlotMachine() const {
    // The cast gives null both when there is no machine and when it is not one drawn on the
    // screen, so both cases throw.
    auto* machine = dynamic_cast<UiSlotMachine*>(GambleInst.Get());
    if (!machine) throw engine::Error("{} has no slot machine on the screen to stop", Host().Name());
    return *machine;
}

void StopSpinning::Describe(Description<StopSpinning>& type) {
    type.Field("slotMachineManager", &StopSpinning::slotMachineManager).Method("Click", &StopSpinning::Click);
}

void StopSpinning::OnEnable() {
    ListenWhileEnabled(GambleManager::OnGambleStateChanged(), &StopSpinning::OnStateChanged);
    Host().SetLocalScale(Vec3::One());
}

// The button is hidden by its scale and stays enabled, so it goes on listening and can come back
// with the next spin.
void StopSpinning::OnStateChanged(GambleState state) {
    switch (state) {
        case GambleState::Gambling: Host().SetLocalScale(Vec3::One()); return;
        case GambleState::Win:
        case GambleState::Lose: Host().SetLocalScale(Vec3()); return;
        case GambleState::Pause: return;
    }
    // Reached only by a value outside the enum, as every named state returns above.
    throw std::out_of_range("Unknown gamble state");
}

void StopSpinning::Click() {
    slotMachineManager->GetSlotMachine().StopSpinning();
}

}  // namespace game

namespace game {

ENGINE_TYPE(BetInterface);

void BetInterface::Describe(Description<BetInterface>& type) {
    type.Extends<PayTable>().Field("combinationManager", &BetInterface::combinationManager);
}

int BetInterface::RowCount() const {
    return static_cast<int>(combinationManager->winCombinations.size());
}

// The row is not checked here and must lie between 0 and RowCount() - 1. The reference points into
// the table, so it lasts only as long as the table is left unchanged.
const std::vector<int>& BetInterface::RowPrizes(int row) const {
    return combinationManager->winCombinations[row].prizes;
}

void BetInterface::ShowCombination(int row, Object& container) const {
    for (const Ref<Slot>& symbol : combinationManager->winCombinations[row].slotCombination.slots) {
        Object& cell = combination->Clone(container);
        // Switched on explicitly, so the template it is cloned from may itself stay inactive.
        cell.SetActive(true);
        const Ref<engine::Image> look = symbol->Host().Find<engine::Image>();
        // A symbol without an image leaves the cell with the template's picture.
        if (look) cell.Get<engine::Image>().Sprite = look->Sprite;
        cell.SetRotation(symbol->Host().Rotation());
    }
}

}  // namespace game
