#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// A key, named for its place on a US keyboard, or a mouse button.
enum class Key {
    // clang-format off
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, Comma, Period, Slash, Backquote, LeftBracket, RightBracket,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide, KeypadEnter,
    MouseLeft, MouseRight, MouseMiddle,
    // clang-format on
};

inline constexpr int kKeyCount = static_cast<int>(Key::MouseMiddle) + 1;

/// The key with an SDL name ("W", "Left Shift", "F5", "Keypad -"), or "Mouse Left", "Mouse Right" or "Mouse Middle".
/// Ignores case.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace engine
