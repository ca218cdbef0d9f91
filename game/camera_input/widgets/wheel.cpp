/*
 * Turns a wheel by the change in the finger's angle around its centre and writes the result to an
 * axis as a share of the largest angle. A press shifts the wheel and takes the first angle, drags
 * add to it, and a release puts the wheel back and lets each step unwind it.
 */
#include "game/camera_input/widgets/wheel.h"

#include "engine/reflect/description.h"
#include "engine/ui/widget.h"

namespace game {

using engine::Pointer;
using engine::Widget;

namespace {

/// The pointer's angle is taken in -90..90, so it jumps by more than this where it crosses the vertical.
constexpr float kLargestTurn = 90;

}  // namespace

ENGINE_TYPE(Wheel);

void Wheel::Describe(Description<Wheel>& type) {
    type.Field("WheelImage", &Wheel::WheelImage)
        .Field("MaxMinRotationAngle", &Wheel::MaxMinRotationAngle)
        .Field("WheelMoveSmoothness", &Wheel::WheelMoveSmoothness)
        .Field("horizontalAxisName", &Wheel::horizontalAxisName);
}

void Wheel::OnEnable() {
    axis_ = engine::VirtualAxis::Create(horizontalAxisName);
    // An angle left from a press that disabling cut short would keep the wheel from returning.
    pointerAngle_.reset();
}

void Wheel::OnStart() {
    restOffset_ = WheelImage->Get<Widget>().Offset();
}

void Wheel::OnPointerDown(const Pointer& pointer) {
    const float radius = WheelImage->Get<Widget>().Size().y * WheelImage->WorldScale().y / 2;
    const Vec2 outward = (pointer.Position - WheelImage->Position().XY()).Normalized();
    WheelImage->SetPosition(Vec3::FromXY(pointer.Position - outward * radius));
    OnDrag(pointer);
}

void Wheel::OnDrag(const Pointer& pointer) {
    const Vec2 outward = (pointer.Position - WheelImage->Position().XY()).Normalized();
    // A finger exactly on the centre gives no direction.
    if (outward == Vec2::Zero()) return;
    // Clockwise, as a steering wheel turns to the right.
    const float pointerAngle =
        -engine::ToDegrees(engine::Atan2(outward.y * engine::Sign(outward.x), std::abs(outward.x)));
    // The first reading after a press has nothing to compare with and turns by 0.
    const float turn = pointerAngle - pointerAngle_.value_or(pointerAngle);
    pointerAngle_ = pointerAngle;
    // Crossing the top from 80 to -80 reads as -160 and is dropped, but the new angle is kept for
    // the next drag.
    if (std::abs(turn) <= kLargestTurn) SetAngle(angle_ + turn);
}

void Wheel::OnPointerUp(const Pointer&) {
    pointerAngle_.reset();
    WheelImage->Get<Widget>().SetOffset(restOffset_);
}

void Wheel::OnStep() {
    // At smoothness 1 and a step of 0.02 s, 100 degrees become 98.
    if (!pointerAngle_ && angle_ != 0) SetAngle(engine::Lerp(angle_, 0, Time::Delta() * WheelMoveSmoothness));
    WheelImage->SetRotation(Quat::Euler(0, 0, -angle_));
}

void Wheel::SetAngle(float degrees) {
    angle_ = engine::Clamp(degrees, -MaxMinRotationAngle, MaxMinRotationAngle);
    // With a limit of 540, an angle of 270 gives 0.5.
    axis_.SetValue(MaxMinRotationAngle > 0 ? angle_ / MaxMinRotationAngle : 0);
}

}  // namespace game
