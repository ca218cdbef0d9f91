// The small components from which the buttons of the control panels are put together.
#pragma once

#include <string>

#include "engine/input/virtual_input.h"
#include "engine/scene/wire.h"
#include "engine/ui/pointer.h"
#include "game/camera_input/controls/input_names.h"
#include "game/prelude.h"

namespace game {

/// Raises its event as a pointer goes down on it.
class ButtonOnDown : public Component, public engine::PointerDownHandler {
public:
    engine::WiredEvent<> OnDownEvents;

    void OnPointerDown(const engine::Pointer&) override { OnDownEvents.Raise(); }

    static void Describe(Description<ButtonOnDown>& type);
};

/// Raises its event as the pointer that pressed it goes up.
class ButtonOnUp : public Component, public engine::PointerUpHandler {
public:
    engine::WiredEvent<> OnUpEvents;

    void OnPointerUp(const engine::Pointer&) override { OnUpEvents.Raise(); }

    static void Describe(Description<ButtonOnUp>& type);
};

/// Clicks the button on its object when a virtual button is pressed.
class InputButton : public Component {
public:
    std::string InputButtonName;

    static void Describe(Description<InputButton>& type);

private:
    void OnFrame() override;
};

/// Pushes an axis while it is held. Two of them with opposite values share one axis.
class AxisTouchButton : public Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    std::string axisName = input_names::kHorizontal;
    float axisValue = 1;
    float responseSpeed = 1;  ///< per second, though the axis takes only one frame's step for each press or release

    void OnPointerDown(const engine::Pointer&) override { StepToward(axisValue); }
    void OnPointerUp(const engine::Pointer&) override { StepToward(0); }

    static void Describe(Description<AxisTouchButton>& type);

private:
    void OnEnable() override;
    void OnDisable() override { axis_.Remove(); }

    void StepToward(float value);

    engine::VirtualAxis axis_;
};

/// Owns the axis of a pair of pedals, which are wired to it.
class ControlButtonManager : public Component {
public:
    std::string AxisName = input_names::kVertical;

    void SetAxis(float value);

    static void Describe(Description<ControlButtonManager>& type);

private:
    void OnEnable() override { axis_ = engine::VirtualAxis::Create(AxisName); }
    void OnDisable() override { axis_.Remove(); }

    engine::VirtualAxis axis_;
};

}  // namespace game
