#pragma once

#include <string>

#include "engine/math/curve.h"
#include "engine/ui/pointer.h"
#include "game/camera_input/controls/input_names.h"
#include "game/camera_input/widgets/thumb_stick.h"

namespace game {

/// The movement stick. It centres itself under the finger, and offers auto-run when held forward.
class Joystick : public ThumbStick,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::DragHandler,
                 public engine::DragEndHandler {
public:
    bool StaticPosition = false;                                      ///< it stays where it is instead
    engine::Curve InputModefaer = engine::Curve::Linear(0, 0, 1, 1);  ///< from deflection to value
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = input_names::kHorizontal;
    std::string verticalAxisName = input_names::kVertical;
    bool DebugLog = false;

    /// Writes the axes for an offset of the thumb in canvas units.
    void UpdateVirtualAxes(Vec2 offset);
    void ResetJoyStick();

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;
    void OnDragEnd(const engine::Pointer& pointer) override;

    static void Describe(Description<Joystick>& type);

private:
    void OnEnable() override { axes_.Create(axesToUse, horizontalAxisName, verticalAxisName); }
    void OnDisable() override;
    void OnAppPause(bool) override { ResetJoyStick(); }
    void OnFrame() override;
    /// Tells the game of the stick's very first use, on which the tutorial's first step waits.
    void ReportFirstPress();

    /// The thumb stays within a circle; the offset that it gives stays within a square.
    Vec2 FollowPointer(const engine::Pointer& pointer);

    AxisPair axes_;
    bool wasPressed_ = false;
};

}  // namespace game
