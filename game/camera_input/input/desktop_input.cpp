/*
 * Answers axis and button names from one constant table of keys, with the mouse's own axes handled
 * apart. An axis sets its two keys against each other, while a button is the positive key alone.
 */
#include "game/camera_input/input/desktop_input.h"

#include "engine/input/input.h"
#include "game/camera_input/controls/input_names.h"

namespace game {

using engine::Input;
using engine::Key;

namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;

struct Binding {
    std::string_view Name;
    Key Positive = Key::None;
    Key Negative = Key::None;
};

// Names may share a key: MouseLeft is both Pan and Fire, and MouseRight both Waypoint and Aim.
// Which one acts depends on the names a preset asks for.
constexpr Binding kBindings[] = {
    {input_names::kHorizontal, Key::D, Key::A},
    {input_names::kVertical, Key::W, Key::S},
    {input_names::kHorizontalR, Key::Right, Key::Left},
    {input_names::kVerticalR, Key::Up, Key::Down},
    {"ZoomIn", Key::Equals},
    {"ZoomOut", Key::Minus},
    {"RotateLeft", Key::Q},
    {"RotateRight", Key::E},
    {"RotatePan", Key::MouseMiddle},
    {"Pan", Key::MouseLeft},
    {"Waypoint", Key::MouseRight},
    {"Fire", Key::MouseLeft},
    {"Aim", Key::MouseRight},
    {input_names::kJump, Key::Space},
    {input_names::kSprint, Key::LeftShift},
    {"Walk", Key::LeftAlt},
    {input_names::kCrouch, Key::LeftControl},
};

Binding Bound(std::string_view name) {
    // A name not in the table gives a Binding with both keys None, so callers need no test.
    const auto found = std::ranges::find(kBindings, name, &Binding::Name);
    return found == std::end(kBindings) ? Binding{} : *found;
}

}  // namespace

float DesktopInput::GetAxis(std::string_view name) {
    // Mouse axes are not held to -1..1: a delta of 25 reads as 2.5.
    if (name == "Mouse X") return Input::MouseDelta().x * kAxisPerPixel;
    if (name == "Mouse Y") return Input::MouseDelta().y * kAxisPerPixel;
    if (name == "Mouse ScrollWheel") return Input::WheelDelta() * kAxisPerNotch;
    const Binding binding = Bound(name);
    return KeyAxis(binding.Negative, binding.Positive);
}

Key DesktopInput::ButtonKey(std::string_view name) {
    return Bound(name).Positive;
}

float DesktopInput::KeyAxis(Key negative, Key positive) {
    return static_cast<float>(Input::IsHeld(positive) - Input::IsHeld(negative));
}

}  // namespace game
