/*
 * Turns a held finger into an aiming value on a pair of axes. A press starts the swipe tracker and
 * centres thumb and base on the finger. From then on each frame moves the thumb, pulls the base
 * after it and writes either the swipe or the thumb's deflection. Release, pause and disabling all
 * go through one reset.
 */
#include "game/camera_input/widgets/joy_pad.h"

#include "engine/reflect/description.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "game/camera_input/widgets/auto_run_manager.h"
#include "game/events/event_sink.h"
#include "game/events/tutorial_gate.h"

namespace game {

ENGINE_TYPE(JoyPad);

void JoyPad::Describe(Description<JoyPad>& type) {
    type.Extends<ThumbStick>()
        .Field("AxesToUse", &JoyPad::AxesToUse)
        .Field("HorizontalAxisName", &JoyPad::HorizontalAxisName)
        .Field("VerticalAxisName", &JoyPad::VerticalAxisName)
        .Field("UsePad", &JoyPad::UsePad)
        .Field("PadControlStyle", &JoyPad::PadControlStyle)
        .Field("UseJoy", &JoyPad::UseJoy)
        .Field("JoySensitivity", &JoyPad::JoySensitivity)
        .Field("JoySensitivityLimit", &JoyPad::JoySensitivityLimit)
        .Field("Multipler", &JoyPad::Multipler);
}

void JoyPad::OnStart() {
    // After a press that came before the start, the thumb is under the finger and no longer at
    // rest.
    if (!swipe_.IsDragging()) TakeRestAsOrigin();
}

void JoyPad::OnDisable() {
    ResetJoyPad();
    axes_.Remove();
}

void JoyPad::ResetJoyPad() {
    ResetThumbAndBase();
    swipe_.End();
    axes_.SetValue({});
}

void JoyPad::OnPointerDown(const engine::Pointer& pointer) {
    ReportFirstPress();
    if (const auto autoRun = AutoRunManager::Instance()) autoRun->StopAutoRun();
    swipe_.Begin(pointer, PadControlStyle);
    CentreOn(pointer.Position);
}

void JoyPad::ReportFirstPress() {
    if (pressReported_ || !TutorialGate::instance || TutorialGate::instance->TutorialFinished()) return;
    pressReported_ = true;
    EventSink::Instance()->Event.ClickItemEvent();
}

void JoyPad::OnFrame() {
    if (!swipe_.IsDragging() || (!UseJoy && !UsePad)) return;
    // The offset is taken before the base moves, so it can be longer than the range.
    const Vec2 offset = MoveThumb(swipe_.Position(), AxesToUse);
    DragBaseAlong(offset);

    const Vec2 swiped = UsePad ? swipe_.Advance(PadControlStyle) : Vec2{};
    const bool resting = swiped.LengthSquared() == 0;
    // Without the pad the swipe is zero, which counts as resting, so the stick alone supplies the
    // value.
    axes_.SetValue((UseJoy && resting ? StickValue(offset) : swiped) * Multipler);
}

void JoyPad::DragBaseAlong(Vec2 offset) {
    // Within the range this is the base's present place. With a range of 100 and an offset of 150,
    // it lies 100 behind the thumb.
    const Vec2 wanted = Thumb->LocalPosition().XY() - ClampLength(offset, Range());
    const Vec2 limit = engine::Screen::Size() / engine::Canvas::ScaleFactor() - Vec2::One() * Range();
    // In this parent x runs negative to the left, hence the flipped signs. On a canvas 1920 wide
    // with a range of 100, x stays within -1820..-100.
    Base->SetLocalPosition({-engine::Clamp(-wanted.x, Range(), limit.x), engine::Clamp(wanted.y, Range(), limit.y), 0});
}

Vec2 JoyPad::StickValue(Vec2 offset) const {
    if (MovementRange < 1) return {};
    const Vec2 shaped{ClampTwoSided(offset.x, Range(), JoySensitivityLimit),
                      ClampTwoSided(offset.y, Range(), JoySensitivityLimit)};
    return shaped / Range() * JoySensitivity;
}

float JoyPad::ClampTwoSided(float value, float range, float limit) {
    // A limit of 1 would leave no span to stretch. With range 100 and limit 0.2, a value of 60
    // gives (60 - 20) / 80 * 100 = 50, and -60 gives -50.
    if (limit < 0 || limit >= 1 || range < 1) return 0;
    return engine::Sign(value) * engine::InverseLerp(limit * range, range, std::abs(value)) * range;
}

}  // namespace game
