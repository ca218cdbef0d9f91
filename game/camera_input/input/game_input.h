#pragma once

#include <optional>

#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/input/sample_filter.h"

namespace game {

/// An input preset: one mapping from controls to the input slots.
class GameInput : public Component {
public:
    virtual InputPreset PresetType() const = 0;
    /// Whether the slots become invalid before each update.
    virtual bool ResetInputArray() const { return true; }
    virtual void UpdateInput() = 0;

    /// The nearest solid thing under a point of the screen.
    static std::optional<Vec3> FindWaypointPosition(Vec2 screenPosition);

protected:
    /// Does nothing while the slot's group is switched off.
    static void SetInput(InputType type, InputSlot::AnyValue value);
    /// Smooths a stick's reading into Move.
    void SetMove(Vec2 stick);

private:
    InputFilter padFilter_{10, 0.6f};
};

}  // namespace game
