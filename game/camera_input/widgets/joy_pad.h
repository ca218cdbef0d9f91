#pragma once

#include <string>

#include "game/camera_input/controls/input_names.h"
#include "game/camera_input/widgets/swipe_tracker.h"
#include "game/camera_input/widgets/thumb_stick.h"

namespace game {

/// The aiming control: a pad while the finger moves and a stick while it rests, on a base that is dragged along.
/// The parent of its thumb and base has its origin in the screen's bottom right corner.
class JoyPad : public ThumbStick, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    AxisOption AxesToUse = AxisOption::Both;
    std::string HorizontalAxisName = input_names::kHorizontal;
    std::string VerticalAxisName = input_names::kVertical;
    bool UsePad = true;
    ControlStyle PadControlStyle = ControlStyle::Swipe;
    bool UseJoy = true;
    float JoySensitivity = 1;
    float JoySensitivityLimit = 0;  ///< the dead zone, as a share of the range
    float Multipler = 1;

    void ResetJoyPad();
    void ResetJoypadPosition() { ResetThumbAndBase(); }
    /// Takes the thumb's resting place as the point from which the Absolute style measures.
    void TakeRestAsOrigin() { swipe_.SetOrigin(Thumb->Position().XY()); }
    /// Cuts a dead zone, given as a share of the range, out of a value, and stretches the rest over the range.
    static float ClampTwoSided(float value, float range, float limit);

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer&) override { ResetJoyPad(); }

    static void Describe(Description<JoyPad>& type);

private:
    void OnEnable() override { axes_.Create(AxesToUse, HorizontalAxisName, VerticalAxisName); }
    void OnStart() override;
    void OnDisable() override;
    void OnAppPause(bool) override { ResetJoyPad(); }
    void OnFrame() override;

    void DragBaseAlong(Vec2 offset);
    Vec2 StickValue(Vec2 offset) const;
    void ReportFirstPress();

    AxisPair axes_;
    SwipeTracker swipe_;
    bool pressReported_ = false;
};

}  // namespace game
