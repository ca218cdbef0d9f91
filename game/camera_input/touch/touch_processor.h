#pragma once

#include <vector>

#include "game/prelude.h"

namespace game::touch {

enum class TouchStatus { Invalid, Start, Stationary, Moving, End };

/// One finger, followed from frame to frame. A lifted finger shows End for one frame before it is Invalid.
class SimTouch {
public:
    TouchStatus Status = TouchStatus::Invalid;
    Vec2 Position;  ///< pixels from the bottom left
    Vec2 StartPosition;
    Vec2 DeltaPosition;  ///< since the last position that counted as a move
    int TapCount = 0;
    float PressTime = 0;  ///< seconds

    bool IsActive() const { return Status != TouchStatus::Invalid; }
    void UpdateTouchInput(int fingerId);

private:
    Vec2 lastPosition_;
};

/// The fingers that the touch layer follows, by their ids.
class TouchProcessor {
public:
    explicit TouchProcessor(int numberOfTouches) : touches_(numberOfTouches) {}

    void ScanInput();

    const SimTouch& GetTouch(int index) const { return touches_.at(index); }
    const std::vector<SimTouch>& GetTouches() const { return touches_; }
    int GetTouchCount() const { return static_cast<int>(touches_.size()); }
    int GetActiveTouchCount() const;

private:
    std::vector<SimTouch> touches_;
};

}  // namespace game::touch
