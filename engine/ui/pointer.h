#pragma once

#include "engine/math/vector.h"

namespace engine {

/// A finger, or the mouse with its button down. There is one record for each id, which keeps its address for the
/// whole run and is updated in every frame: a pad may keep it and poll it.
struct Pointer {
    int Id = 0;
    Vec2 Position;  ///< screen pixels
    Vec2 Delta;     ///< since the last frame
    Vec2 PressPosition;
    bool IsDown = false;
};

// A component takes pointer events by implementing these. An event starts at the topmost graphic that stops
// pointers, and goes to the nearest object at or above it with an enabled handler.

/// Hears of a press.
class PointerDownHandler {
public:
    virtual void OnPointerDown(const Pointer& pointer) = 0;

protected:
    ~PointerDownHandler() = default;
};

/// Hears of the end of a press that began on it, wherever the pointer is by then.
class PointerUpHandler {
public:
    virtual void OnPointerUp(const Pointer& pointer) = 0;

protected:
    ~PointerUpHandler() = default;
};

/// Hears of a press that began and ended on it, after the pointer went up.
class PointerClickHandler {
public:
    virtual void OnPointerClick(const Pointer& pointer) = 0;

protected:
    ~PointerClickHandler() = default;
};

/// Hears of a pointer that slid off it or was lifted from it.
class PointerExitHandler {
public:
    virtual void OnPointerExit(const Pointer& pointer) = 0;

protected:
    ~PointerExitHandler() = default;
};

/// Hears of every move of a pointer that went down on it.
class DragHandler {
public:
    virtual void OnDrag(const Pointer& pointer) = 0;

protected:
    ~DragHandler() = default;
};

/// Hears of the end of a drag, after the pointer went up.
class DragEndHandler {
public:
    virtual void OnDragEnd(const Pointer& pointer) = 0;

protected:
    ~DragEndHandler() = default;
};

}  // namespace engine
