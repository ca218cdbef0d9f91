/*
 * Keeps named axes and buttons in one registry, which on-screen controls write and the game reads.
 * Button edges sit in two sets: kOpenFrame brings the waiting ones into the new frame, and after
 * kCloseFrame further ones wait for the next. Axis values have no such delay and are read as last
 * written, unless the key bindings give something other than 0.
 */
#include "engine/input/virtual_input.h"

#include <map>
#include <utility>

#include "engine/base/run_state.h"
#include "engine/input/key_bindings.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

// Two separate flags, as a button can go down and up again within one frame and then reports both.
struct Edges {
    bool pressed = false;
    bool released = false;
};

struct Button {
    bool held = false;
    Edges thisFrame;
    Edges nextFrame;
};

struct Registry {
    std::map<std::string, VirtualAxis, std::less<>> axes;
    std::map<std::string, Button, std::less<>> buttons;
    /// True until the game's hooks begin. A later edge waits for the next frame, so that every reader sees it once.
    bool takesEdges = false;
};

RunState<Registry> registry;

const FrameTask kOpenFrame(Phase::Input, [] {
    // Overwrites instead of merging, which is what ends the previous frame's edges. The held state
    // carries over.
    for (auto& [name, button] : registry->buttons) button.thisFrame = std::exchange(button.nextFrame, {});
    registry->takesEdges = true;
});

const FrameTask kCloseFrame(Phase::BeforeSteps, [] { registry->takesEdges = false; });

Button StateOf(std::string_view name) {
    // Searches without inserting, so asking about an unknown name adds no entry.
    const auto found = registry->buttons.find(name);
    return found == registry->buttons.end() ? Button{} : found->second;
}

void SetHeld(std::string_view name, bool held) {
    Button& button = registry->buttons[std::string(name)];
    // Only a change makes an edge: a second Press of a held button, or a Release of one at rest,
    // stops here.
    if (std::exchange(button.held, held) == held) return;
    Edges& edges = registry->takesEdges ? button.thisFrame : button.nextFrame;
    (held ? edges.pressed : edges.released) = true;
}

}  // namespace

VirtualAxis VirtualAxis::Create(std::string name) {
    VirtualAxis axis;
    // A fresh state cuts off handles to an older axis of this name: they keep their own value and
    // no longer reach the registered one. The name is copied here because the next line moves it.
    axis.state_ = std::make_shared<State>(State{name});
    registry->axes.insert_or_assign(std::move(name), axis);
    return axis;
}

VirtualAxis VirtualAxis::Find(std::string_view name) {
    const auto found = registry->axes.find(name);
    return found == registry->axes.end() ? VirtualAxis{} : found->second;
}

bool VirtualAxis::IsMovedByKeys() const {
    const Ref<const KeyBindings> bindings = KeyBindings::Current();
    // Compares states, not names, so a handle whose name was taken over does not answer for the
    // newer axis.
    return bindings && state_ && Find(state_->name).state_ == state_ && bindings->ValueOf(state_->name) != 0;
}

void VirtualAxis::Remove() {
    // This handle's own share of the state keeps the name alive while the entry is erased.
    if (state_ && Find(state_->name).state_ == state_) registry->axes.erase(state_->name);
}

float VirtualInput::Axis(std::string_view name) {
    const VirtualAxis axis = VirtualAxis::Find(name);
    if (!axis) return 0;
    const Ref<const KeyBindings> bindings = KeyBindings::Current();
    const float bound = bindings ? bindings->ValueOf(name) : 0;
    // Keys replace the control's value instead of adding to it: 1 from a key and 0.4 from the
    // control give 1.
    return bound != 0 ? bound : axis.Value();
}

bool VirtualInput::IsHeld(std::string_view button) {
    return StateOf(button).held;
}

bool VirtualInput::WasPressed(std::string_view button) {
    return StateOf(button).thisFrame.pressed;
}

bool VirtualInput::WasReleased(std::string_view button) {
    return StateOf(button).thisFrame.released;
}

void VirtualInput::Press(std::string_view button) {
    SetHeld(button, true);
}

void VirtualInput::Release(std::string_view button) {
    SetHeld(button, false);
}

}  // namespace engine
