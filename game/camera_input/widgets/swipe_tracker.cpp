/*
 * Measures a finger's movement from an origin that stays put or follows it.
 */
#include "game/camera_input/widgets/swipe_tracker.h"

#include "engine/scene/screen.h"

namespace game {

void SwipeTracker::Begin(const engine::Pointer& pointer, ControlStyle style) {
    pointer_ = &pointer;
    if (style != ControlStyle::Absolute) origin_ = pointer.Position;
}

Vec2 SwipeTracker::Advance(ControlStyle style) {
    const Vec2 moved = Position() - origin_;
    if (style == ControlStyle::Look || style == ControlStyle::Swipe) origin_ = Position();

    const auto [width, height] = engine::Screen::Size();
    // On a 2000 by 1000 screen, moving 100 along x gives 0.05 for Look and 1 otherwise.
    return style == ControlStyle::Look ? moved / std::max(width, height) : moved.Normalized();
}

}  // namespace game
