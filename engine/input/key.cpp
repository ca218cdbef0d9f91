/*
 * Turns a key's written name into its Key by a linear search of a table laid out in the enum's
 * order, so that the position of a match gives the answer.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

/// In the order of Key, from Key::A on.
constexpr auto kNames = std::to_array<std::string_view>({
    // clang-format off
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Return", "Escape", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "Left", "Right", "Up", "Down",
    "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt",
    "-", "=", ",", ".", "/", "`", "[", "]",
    "Keypad 0", "Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4", "Keypad 5", "Keypad 6", "Keypad 7", "Keypad 8", "Keypad 9",
    "Keypad .", "Keypad +", "Keypad -", "Keypad *", "Keypad /", "Keypad Enter",
    "Mouse Left", "Mouse Right", "Mouse Middle",
    // clang-format on
});
// Key::None has no name, hence one fewer. This catches a missing or an extra name, but not two
// names in the wrong order.
static_assert(kNames.size() == kKeyCount - 1);

// Takes unsigned char because std::tolower is undefined for the negative values that a plain char
// can hold.
bool SameLetter(unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    const auto found = std::ranges::find_if(
        kNames, [&](std::string_view known) { return std::ranges::equal(known, name, SameLetter); });
    if (found == kNames.end()) return std::nullopt;
    // The 1 skips Key::None: "A" at index 0 becomes Key::A, and "0" at index 26 becomes
    // Key::Digit0, which is 27.
    return static_cast<Key>(found - kNames.begin() + 1);
}

}  // namespace engine
