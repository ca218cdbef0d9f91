#pragma once

#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace game {

/// How a pad turns a finger's movement into a value.
enum class ControlStyle {
    Absolute,  ///< the direction from a fixed point
    Relative,  ///< the direction from where the finger came down
    Swipe,     ///< the direction of this frame's movement
    Look,      ///< this frame's movement over the screen's long side
};

/// Follows the pointer that holds a pad, from frame to frame.
class SwipeTracker {
public:
    /// Sets the point from which Absolute measures.
    void SetOrigin(Vec2 screenPoint) { origin_ = screenPoint; }

    void Begin(const engine::Pointer& pointer, ControlStyle style);
    void End() { pointer_ = nullptr; }
    bool IsDragging() const { return pointer_ != nullptr; }
    Vec2 Position() const { return pointer_->Position; }

    /// The value for this frame, while dragging.
    Vec2 Advance(ControlStyle style);

private:
    const engine::Pointer* pointer_ = nullptr;
    Vec2 origin_;
};

}  // namespace game
