#pragma once

#include <vector>

#include "game/minigames/gamble/gamble_manager.h"
#include "game/minigames/gamble/pay_table.h"
#include "game/minigames/slots/slot_combination.h"

namespace engine {
class SoundSource;
class Widget;
}  // namespace engine

namespace game {

/// A reel that spins until told where to rest, or until its own time runs out.
class SlotReel : public Component {
public:
    Ref<Slot> targetSlot;
    int rotationSpeed = 500;
    int time = 10;  ///< seconds until it stops by itself
    float t = 0;
    bool isRotating = false;

    void Rotate(Ref<Slot> target);
    /// Rests on the target symbol.
    void StopRotation();
    Ref<Slot> GetTargetSlot() const { return targetSlot; }

    static void Describe(Description<SlotReel>& type);

protected:
    void OnCreate() override;
    virtual void Turn() = 0;
    virtual void Rest() = 0;

private:
    void OnFrame() override;

    Ref<engine::SoundSource> sound;
};

/// A reel in the world, turning about its own axis at degrees a second.
class ReelRotation : public SlotReel {
public:
    static void Describe(Description<ReelRotation>& type);

private:
    void Turn() override;
    void Rest() override;
};

/// A reel drawn as a strip of symbols, which moves a fixed distance each frame.
class UiReelRotation : public SlotReel {
public:
    Ref<engine::Widget> scrollingPanel;
    Ref<engine::Widget> diamondUi, cherryUi, sevenUi, lemonUi, horseshoeUi, heartUi;

    static void Describe(Description<UiReelRotation>& type);

private:
    void OnStart() override;
    void Turn() override;
    void Rest() override;
    std::vector<Ref<engine::Widget>> Symbols() const;

    std::vector<Vec3> defaultPositions;
};

/// The slot machine: each reel draws a symbol, and the drawn symbols are the round's result.
class SlotMachine : public Gamble {
public:
    std::vector<Ref<SlotReel>> reels;
    int timeToStopRotation = 10;        ///< seconds until the result is read
    std::vector<Ref<Slot>> slots;       ///< the symbols a reel draws from
    std::vector<Ref<Slot>> totalSlots;  ///< drawn in the current spin, one per reel
    SlotCombination combination;

    void CheckCanPlay() const override;
    void StartGambling() override;
    /// Rests every reel at once; a paid spin that awaits its result is read now, and only once.
    void StopSpinning();
    void CheckResult();
    bool IsAwaitingResult() const { return awaitingResult; }

    static void Describe(Description<SlotMachine>& type);

private:
    Routine CheckLater();

    bool awaitingResult = false;
};

/// The slot machine whose reels are drawn on the screen; its spin can be stopped.
class UiSlotMachine : public SlotMachine {
public:
    static void Describe(Description<UiSlotMachine>& type);
};

/// Runs the slot machine already in its page.
class SlotMachineManager : public GambleManager {
public:
    void StartMiniGame() override;
    void MakeAMove() override;
    void SetGambleState(GambleState state) override;
    UiSlotMachine& GetSlotMachine() const;

    static void Describe(Description<SlotMachineManager>& type);

private:
    void OnDisable() override;
    void OnGambleCombinationDefined(ICombination& combination) override;
};

/// The stop button, shown while the reels turn.
class StopSpinning : public Component {
public:
    Ref<SlotMachineManager> slotMachineManager;

    void Click();

    static void Describe(Description<StopSpinning>& type);

private:
    void OnEnable() override;
    void OnStateChanged(GambleState state);
};

}  // namespace game

namespace game {

/// The slot machine's pay table: each row's symbols, then its prizes.
class BetInterface : public PayTable {
public:
    Ref<SlotCombinationManager> combinationManager;

    static void Describe(Description<BetInterface>& type);

private:
    int RowCount() const override;
    const std::vector<int>& RowPrizes(int row) const override;
    void ShowCombination(int row, Object& container) const override;
};

}  // namespace game
