/*
 * Looks keys up by name: "keypad 0" in lower case still finds its key, "-" and "Keypad -" are two
 * different ones, and a bare "Keypad" gives nullopt.
 */
#include "engine/input/key.h"

#include <gtest/gtest.h>

namespace {

using engine::Key;

TEST(KeyTest, NamesAreTheSystemsOwnWithTheKeypadApartFromTheMainKeys) {
    const std::pair<std::string_view, Key> known[] = {
        {"A", Key::A},
        {"-", Key::Minus},
        {"Keypad -", Key::KeypadMinus},
        {"keypad 0", Key::Keypad0},
        {"Keypad .", Key::KeypadPeriod},
        {"Keypad Enter", Key::KeypadEnter},
        {"Mouse Middle", Key::MouseMiddle},
    };
    for (const auto& [name, key] : known) EXPECT_EQ(engine::KeyNamed(name), key) << name;
    EXPECT_EQ(engine::KeyNamed("Keypad"), std::nullopt);
}

}  // namespace
