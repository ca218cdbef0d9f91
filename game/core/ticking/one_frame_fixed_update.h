#pragma once

#include <utility>

#include "game/prelude.h"

namespace game {

/// Tells whether a call falls into the same drawn frame as the one before it.
class OneFrameFixedUpdate {
public:
    bool IsSameFrame() {
        if (std::exchange(prevFrame_, Time::FrameCount()) == Time::FrameCount()) return true;
        fixedCounts_ = 1;
        return false;
    }

    /// Also counts the calls of the frame.
    bool IsSameFrameCountFrame() {
        if (!IsSameFrame()) return false;
        ++fixedCounts_;
        return true;
    }

    int FixedCounts() const { return fixedCounts_; }

private:
    int prevFrame_ = -1;
    int fixedCounts_ = 1;
};

}  // namespace game
