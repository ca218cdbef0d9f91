/*
 * Works out what held keys and the mouse say for a named axis, from the one set of bindings last
 * made current. ValueOf polls Input on each call and keeps nothing between calls, while
 * IsLookingWithMouse runs over the same axis bindings to tell whether mouse movement drives a
 * registered axis.
 */
#include "engine/input/key_bindings.h"

#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/reflect/description.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// Empty until the first MakeCurrent, so callers of Current have to test it.
Ref<const KeyBindings> current;

/// Seconds. A stalled frame moves a per-second axis no further than this, as a held key should not leap.
constexpr float kLongestKeyFrame = 0.1f;

float MotionOf(MouseMotion motion) {
    // Both directions are divided by the same length, so a diagonal keeps its angle: on a screen
    // of 1920 by 1080, 96 pixels give 0.05 across as well as up.
    const auto longSide = static_cast<float>(std::max(Screen::Width(), Screen::Height()));
    switch (motion) {
        case MouseMotion::None: return 0;
        case MouseMotion::Horizontal: return Input::MouseDelta().x / longSide;
        case MouseMotion::Vertical: return Input::MouseDelta().y / longSide;
        case MouseMotion::Wheel: return Input::WheelDelta();
    }
    return 0;
}

}  // namespace

ENGINE_TYPE(KeyBindings);

void AxisBinding::Describe(Description<AxisBinding>& type) {
    type.Field("Axis", &AxisBinding::Axis)
        .Field("Negative", &AxisBinding::Negative)
        .Field("Positive", &AxisBinding::Positive)
        .Field("Motion", &AxisBinding::Motion)
        .Field("While", &AxisBinding::While)
        .Field("Scale", &AxisBinding::Scale)
        .Field("PerSecond", &AxisBinding::PerSecond);
}

void ControlBinding::Describe(Description<ControlBinding>& type) {
    type.Field("Press", &ControlBinding::Press)
        .Field("Control", &ControlBinding::Control)
        .Field("While", &ControlBinding::While)
        .Field("At", &ControlBinding::At);
}

void KeyBindings::Describe(Description<KeyBindings>& type) {
    type.Field("Axes", &KeyBindings::Axes).Field("Controls", &KeyBindings::Controls);
}

Ref<const KeyBindings> KeyBindings::Current() {
    return current;
}

void KeyBindings::MakeCurrent() const {
    current = this;
}

float KeyBindings::ValueOf(std::string_view axis) const {
    float keys = 0;
    float motion = 0;
    for (const AxisBinding& binding : Axes) {
        if (binding.Axis != axis || (binding.While != Key::None && !Input::IsHeld(binding.While))) continue;
        // With PerSecond and a Scale of 3, a frame of 0.02 seconds gives 0.06, and a stall of 0.5
        // seconds gives 0.3 rather than 1.5.
        const float scale =
            binding.PerSecond ? binding.Scale * std::min(Time::RealDelta(), kLongestKeyFrame) : binding.Scale;
        if (Input::IsHeld(binding.Positive)) keys += scale;
        if (Input::IsHeld(binding.Negative)) keys -= scale;
        // Takes the plain Scale even with PerSecond: the mouse's delta is already one frame's
        // movement, and a factor of time would make it depend on the frame rate.
        motion += MotionOf(binding.Motion) * binding.Scale;
    }
    // Two keys for one direction cannot add up past 1, and opposite keys of equal scale cancel
    // out. Motion stays outside the clamp, so a fast mouse can go beyond 1.
    return std::clamp(keys, -1.0f, 1.0f) + motion;
}

bool KeyBindings::IsLookingWithMouse() const {
    return std::ranges::any_of(Axes, [](const AxisBinding& binding) {
        const bool moves = binding.Motion == MouseMotion::Horizontal || binding.Motion == MouseMotion::Vertical;
        // Find makes this false once the control has removed its axis, even while the key stays
        // down.
        return moves && Input::IsHeld(binding.While) && VirtualAxis::Find(binding.Axis);
    });
}

}  // namespace engine
