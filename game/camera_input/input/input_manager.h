#pragma once

#include <array>
#include <optional>
#include <variant>

#include "game/camera_input/input/input_type.h"
#include "game/prelude.h"

namespace game {

class GameInput;

/// One input, as the active preset last wrote it.
struct InputSlot {
    using AnyValue = std::variant<std::monostate, bool, float, Vec2, Vec3>;

    bool Valid = false;   ///< written since the last reset
    bool Enabled = true;  ///< open to the presets
    AnyValue Value;
};

/// Holds the input slots that the cameras and the player read, and has the selected preset fill them once a frame.
/// The presets are components of the same object.
class InputManager : public Component {
public:
    static constexpr float DoubleClickTimeout = 0.25f;  ///< seconds
    static constexpr size_t kSlotCount = static_cast<size_t>(InputType::InputLast) + 1;

    game::InputPreset InputPreset = game::InputPreset::ThirdPerson;  ///< a change takes effect in the next frame
    bool FilterInput = true;   ///< smooths the mouse position for the presets that pan with it
    bool MobileInput = false;  ///< the demo presets read the touch layer rather than keys and mouse
    /// Whether the scene starts on the touch layer. A scene whose controls are keys and the mouse turns it off, and
    /// the touch layer then stays shut until something opens it.
    bool StartOnTouchLayer = true;

    /// Made under the camera root when there is none.
    static Ref<InputManager> Instance();
    /// The one there is, or nothing: it makes none, for those that only tidy up after it.
    static Ref<InputManager> Current();

    InputSlot& GetInput(InputType type) { return inputs_.at(static_cast<size_t>(type)); }

    /// The slot's value while it is valid. Throws when it holds another kind.
    template <class T>
    std::optional<T> Find(InputType type) const {
        const InputSlot& slot = inputs_.at(static_cast<size_t>(type));
        return slot.Valid ? std::optional(std::get<T>(slot.Value)) : std::nullopt;
    }
    template <class T>
    T GetInput(InputType type, T defaultValue) const {
        return Find<T>(type).value_or(defaultValue);
    }
    const std::array<InputSlot, kSlotCount>& GetInputArray() const { return inputs_; }

    void EnableInputGroup(InputGroup group, bool status);
    /// Makes every slot invalid.
    void ResetInputArray();

    /// Changes nothing when the object has no such preset.
    void SetInputPreset(game::InputPreset preset);
    Ref<GameInput> GetInputPresetCurrent() const { return currInput_; }

    void GameUpdate();
    /// Whether the slots have been filled yet.
    bool IsValid() const { return isValid_; }

    static void Describe(Description<InputManager>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    std::array<InputSlot, kSlotCount> inputs_;
    Ref<GameInput> currInput_;
    bool isValid_ = false;
};

}  // namespace game
