/*
 * Turns bound keys into touches that press on-screen controls. Each key that is down on a control
 * has an entry in a map, which fixes the control, the point and the modifier for the length of the
 * press. AddKeyFingers first carries on or ends the presses that it has, and then begins new ones,
 * so a new press is not also reported as stationary.
 */
#include "engine/ui/key_fingers.h"

#include <map>

#include "engine/base/run_state.h"
#include "engine/input/key_bindings.h"
#include "engine/ui/widget_search.h"

namespace engine {
namespace {

constexpr int kFirstKeyFinger = 100;

struct Hold {
    Ref<Widget> control;
    Vec2 position;
    Key modifier;
};

RunState<std::map<Key, Hold>> holds;

bool IsMet(Key modifier) {
    return modifier == Key::None || Input::IsHeld(modifier);
}

TouchPhase PhaseOf(Key key, const Hold& hold) {
    // A control that is gone or inactive cancels the press, which gives no click. Letting go of
    // the key or of its modifier ends it normally.
    if (!hold.control || !hold.control->Host().IsActive()) return TouchPhase::Cancelled;
    return Input::IsHeld(key) && IsMet(hold.modifier) ? TouchPhase::Stationary : TouchPhase::Ended;
}

Touch FingerOf(Key key, const Hold& hold, TouchPhase phase) {
    return {.Id = kFirstKeyFinger + static_cast<int>(key), .Phase = phase, .Position = hold.position};
}

}  // namespace

void AddKeyFingers(std::vector<Touch>& touches) {
    // Each hold adds its touch before it is erased, so a lift is reported once.
    std::erase_if(*holds, [&](const auto& entry) {
        const auto& [key, hold] = entry;
        return touches.emplace_back(FingerOf(key, hold, PhaseOf(key, hold))).Lifted();
    });

    const Ref<const KeyBindings> bindings = KeyBindings::Current();
    if (!bindings) return;
    for (const ControlBinding& binding : bindings->Controls) {
        if (!Input::WasPressed(binding.Press) || !IsMet(binding.While) || holds->contains(binding.Press)) continue;
        if (const Ref<Widget> control = ReachableWidget(binding.Control, binding.At)) {
            const Hold& hold =
                (*holds)[binding.Press] = {control, control->ScreenRect().PointAt(binding.At), binding.While};
            touches.push_back(FingerOf(binding.Press, hold, TouchPhase::Began));
        }
    }
}

}  // namespace engine
