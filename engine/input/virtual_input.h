#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A handle through which an on-screen control writes a named axis. Copies share the axis.
/// An empty or removed handle can still be written; nobody reads it.
class VirtualAxis {
public:
    /// Registers a new axis at 0, in place of any other of that name.
    static VirtualAxis Create(std::string name);
    /// The registered axis of that name, or an empty handle.
    static VirtualAxis Find(std::string_view name);

    explicit operator bool() const { return state_ != nullptr; }

    /// What was last written, without what bound keys add.
    float Value() const { return state_ ? state_->value : 0.0f; }
    /// Whether bound keys or the mouse move this axis in this frame, which they do only while it is registered.
    bool IsMovedByKeys() const;
    void SetValue(float value) {
        if (state_) state_->value = value;
    }

    /// Unregisters this axis, unless a newer one has taken its name.
    void Remove();

private:
    struct State {
        std::string name;
        float value = 0;
    };

    std::shared_ptr<State> state_;
};

/// The named axes and buttons that on-screen controls write and the game reads. An unknown name is at rest.
class VirtualInput {
public:
    /// The registered axis, or what its bound keys and mouse say while they are in use.
    static float Axis(std::string_view name);

    static bool IsHeld(std::string_view button);
    /// True for one whole frame: this one for a press by a pointer, the next for a press by the game's own hooks.
    static bool WasPressed(std::string_view button);
    static bool WasReleased(std::string_view button);

    static void Press(std::string_view button);
    static void Release(std::string_view button);
};

}  // namespace engine
