/*
 * While a finger holds the pad, each frame's value from the swipe tracker is scaled and written to
 * a pair of axes that the pad owns while enabled.
 */
#pragma once

#include <string>

#include "game/camera_input/controls/input_names.h"
#include "game/camera_input/widgets/axis_pair.h"
#include "game/camera_input/widgets/swipe_tracker.h"
#include "game/prelude.h"

namespace game {

/// An area that turns the camera as a finger slides over it.
class TouchPad : public Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    AxisOption AxesToUse = AxisOption::Both;
    ControlStyle ControlType = ControlStyle::Look;
    // In the Look style, a slide over half the screen's long side adds up to 0.5 times this.
    float Sensitivity = 1;
    std::string HorizontalAxisName = input_names::kHorizontal;
    std::string VerticalAxisName = input_names::kVertical;

    void OnPointerDown(const engine::Pointer& pointer) override { swipe_.Begin(pointer, ControlType); }
    void OnPointerUp(const engine::Pointer& pointer) override;

    static void Describe(Description<TouchPad>& type);

private:
    void OnEnable() override { axes_.Create(AxesToUse, HorizontalAxisName, VerticalAxisName); }
    void OnDisable() override;
    // Writes nothing without a finger, so the release has to zero the axes.
    void OnFrame() override;

    AxisPair axes_;
    SwipeTracker swipe_;
};

}  // namespace game
