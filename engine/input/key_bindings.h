#pragma once

#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/math/vector.h"
#include "engine/scene/asset.h"

namespace engine {

/// Wheel counts notches, positive away from the user.
enum class MouseMotion { None, Horizontal, Vertical, Wheel };

/// Drives a virtual axis for as long as a shown control has that axis registered.
struct AxisBinding {
    std::string Axis;
    Key Negative = Key::None;
    Key Positive = Key::None;
    /// Adds this frame's movement in pixels over the screen's long side, or the wheel's notches.
    MouseMotion Motion = MouseMotion::None;
    /// If set, the binding acts only while this key is held; with a moving mouse, the cursor is captured meanwhile.
    Key While = Key::None;
    float Scale = 1;
    /// For an axis that is a movement in one frame, as a look axis is: the keys' Scale is then that movement in a
    /// second, and each frame's share follows its length, so that a held key turns as fast at any frame rate.
    bool PerSecond = false;

    static void Describe(Description<AxisBinding>& type);
};

/// Holds an on-screen control down as a finger would, for as long as the key is held and the control is shown.
struct ControlBinding {
    Key Press = Key::None;
    /// The end of the control's path. A key bound to several controls takes the first that is shown.
    std::string Control;
    /// If set, the binding acts only while this key is held too.
    Key While = Key::None;
    /// Where on the control the key's finger goes down, in shares of its width and height from the bottom left: a
    /// slider's end, say, rather than its middle.
    Vec2 At{0.5f, 0.5f};

    static void Describe(Description<ControlBinding>& type);
};

/// Which keys work which on-screen controls. The game gates an action by hiding its control, so keys go through it.
class KeyBindings : public Asset {
public:
    /// Where the app looks for them in the content folder.
    static constexpr std::string_view kPath = "Settings/Keys";

    std::vector<AxisBinding> Axes;
    std::vector<ControlBinding> Controls;

    /// The bindings in force, if any.
    static Ref<const KeyBindings> Current();
    void MakeCurrent() const;

    /// What the keys and the mouse say for an axis in this frame; exactly 0 at rest.
    float ValueOf(std::string_view axis) const;
    /// Whether a held key has the mouse driving a registered axis.
    bool IsLookingWithMouse() const;

    static void Describe(Description<KeyBindings>& type);
};

}  // namespace engine
