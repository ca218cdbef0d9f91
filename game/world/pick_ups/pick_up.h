#pragma once

#include "game/core/pools/use_state.h"
#include "game/core/ticking/slow_update_proc.h"
#include "game/prelude.h"

namespace game {

/// A spinning object that the player collects by touching it, on foot or in a vehicle. It removes itself once it lies
/// outside the active sectors.
class PickUp : public Component, public IUseState {
public:
    Ref<Object> RotateCenter;  ///< the part that spins

    /// Has its effect, and leaves the world.
    void TakePickUp();
    /// To its pool; an object that came from none is destroyed.
    void ReturnPickup();

    Note NoteUse() const override { return NoteOf(*this, &PickUp::slowUpdateProc_); }

    static void Describe(Description<PickUp>& type);

private:
    virtual void ApplyEffect() = 0;

    /// A pooled pick-up checks its range from the start of each use, and not where its last use left the count.
    void OnEnable() override { slowUpdateProc_.Restart(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnFrame() override;
    void OnStep() override { slowUpdateProc_.ProceedOnFixedUpdate(); }

    void LeaveIfOutOfRange();

    static constexpr float kRangeCheckPeriod = 2;  ///< seconds

    SlowUpdateProc slowUpdateProc_{[this] { LeaveIfOutOfRange(); }, kRangeCheckPeriod};
};

}  // namespace game
