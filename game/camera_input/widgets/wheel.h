#pragma once

#include <optional>
#include <string>

#include "engine/input/virtual_input.h"
#include "engine/ui/pointer.h"
#include "game/camera_input/controls/input_names.h"
#include "game/prelude.h"

namespace game {

/// An on-screen steering wheel, which puts its rim under the finger and returns to straight when let go.
class Wheel : public Component,
              public engine::PointerDownHandler,
              public engine::PointerUpHandler,
              public engine::DragHandler {
public:
    Ref<Object> WheelImage;
    float MaxMinRotationAngle = 540;  ///< degrees to either side
    float WheelMoveSmoothness = 1;    ///< the share of its angle that it loses in a second
    std::string horizontalAxisName = input_names::kHorizontal;

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;

    static void Describe(Description<Wheel>& type);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { axis_.Remove(); }
    void OnStep() override;

    void SetAngle(float degrees);

    engine::VirtualAxis axis_;
    Vec2 restOffset_;
    float angle_ = 0;                    ///< degrees, clockwise
    std::optional<float> pointerAngle_;  ///< while it is being steered
};

}  // namespace game
