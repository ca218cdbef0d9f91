#pragma once

#include <string>

#include "engine/input/key.h"
#include "engine/math/vector.h"

namespace engine {

/// Where the window, scripts and tests hand in what the player does. Input shows it from the next frame on.
class InputFeed {
public:
    static void SetKey(Key key, bool down);
    static void Type(std::string text);

    static void MoveMouse(Vec2 position, Vec2 delta);
    static void TurnWheel(float notches);

    /// Puts a finger down, or moves it.
    static void PutFinger(int id, Vec2 position);
    static void LiftFinger(int id);

    /// Releases every key and cancels every touch, as when the window loses the focus.
    static void ReleaseAll();

    /// Whether the window should hide and hold the cursor: it is locked, or a key binding is looking with the mouse.
    static bool CapturesCursor();
};

}  // namespace engine
