#include "game/core/ticking/slow_update_proc.h"

#include "game/prelude.h"

namespace game {
namespace {

// Twenty-five steps of 0.02 do not quite add up to 0.5 in single precision.
constexpr float kRoundingSlack = 1e-5f;

}  // namespace

void SlowUpdateProc::ProceedOnFixedUpdate() {
    if (updateCurrentTime <= kRoundingSlack) {
        slowUpdate();
        updateCurrentTime += updateTime;
    }
    updateCurrentTime -= Time::Delta();
}

}  // namespace game
