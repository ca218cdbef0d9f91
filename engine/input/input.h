#pragma once

#include <span>
#include <string_view>

#include "engine/input/key.h"
#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen in this frame. A lifted finger is listed once more, as Ended or Cancelled.
struct Touch {
    int Id = 0;  ///< the lowest free number at the time it came down; the mouse is finger 0
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;     ///< pixels from the bottom left
    Vec2 Delta;        ///< pixels since the last frame
    int TapCount = 1;  ///< 2 for the second of two quick taps, and so on

    bool Lifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

/// Keys, mouse and fingers as they stand in this frame. A press and its release never fall in the same frame.
class Input {
public:
    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);
    /// UTF-8 typed in this frame.
    static std::string_view TypedText();

    /// Pixels from the bottom left.
    static Vec2 MousePosition();
    /// Pixels since the last frame, also while the cursor is locked.
    static Vec2 MouseDelta();
    /// Notches since the last frame, positive away from the user.
    static float WheelDelta();

    /// A locked cursor is hidden and stays in place, and its left button is no finger.
    static void SetCursorLocked(bool locked);
    static bool IsCursorLocked();

    /// In the order they came down.
    static std::span<const Touch> Touches();
    static const Touch* FindTouch(int id);
};

}  // namespace engine
