/*
 * Moves a thumb with the finger and writes its deflection, shaped by a curve, to a pair of axes.
 * Press, drag and release each place the thumb through the same helper, which also yields the
 * offset for the axes and for the auto-run test. Dragging far enough forward suggests auto-run; a
 * release there starts it if it was confirmed, and otherwise resets the stick.
 */
#include "game/camera_input/widgets/joystick.h"

#include "engine/reflect/description.h"
#include "game/camera_input/widgets/auto_run_manager.h"
#include "game/core/globals/game_manager.h"
#include "game/events/event_sink.h"

namespace game {

using engine::Pointer;

namespace {

/// How far forward the thumb must be for auto-run, in canvas units.
constexpr float kAutoRunOffset = 40;

}  // namespace

ENGINE_TYPE(Joystick);

void Joystick::Describe(Description<Joystick>& type) {
    type.Extends<ThumbStick>()
        .Field("StaticPosition", &Joystick::StaticPosition)
        .Field("InputModefaer", &Joystick::InputModefaer)
        .Field("axesToUse", &Joystick::axesToUse)
        .Field("horizontalAxisName", &Joystick::horizontalAxisName)
        .Field("verticalAxisName", &Joystick::verticalAxisName)
        .Field("DebugLog", &Joystick::DebugLog);
}

void Joystick::OnDisable() {
    ResetThumbAndBase();
    axes_.Remove();
}

void Joystick::UpdateVirtualAxes(Vec2 offset) {
    if (MovementRange <= 0) return;
    // The curve is asked only for sizes and the sign is put back after, so both directions respond
    // alike.
    const auto shaped = [&](float share) { return engine::Sign(share) * InputModefaer.Evaluate(std::abs(share)); };
    const Vec2 deflection = offset / Range();
    const Vec2 value{shaped(deflection.x), shaped(deflection.y)};
    axes_.SetValue(value);

    if (!DebugLog || !GameManager::ShowDebugs()) return;
    Log::Info("({}, {})", offset.x, offset.y);
    Log::Info("({:.3f}, {:.3f}) -> ({:.3f}, {:.3f})", deflection.x, deflection.y, value.x, value.y);
}

void Joystick::ResetJoyStick() {
    ResetThumbAndBase();
    axes_.SetValue({});
}

Vec2 Joystick::FollowPointer(const Pointer& pointer) {
    const Vec2 offset = MoveThumb(pointer.Position, axesToUse);
    // With a range of 100 and the finger at (120, 90) from the base, the thumb is drawn at (80,
    // 60) while the result is (100, 90). A diagonal push can thus reach full value on both axes.
    Thumb->SetLocalPosition(Base->LocalPosition() + Vec3::FromXY(ClampLength(offset, Range())));
    return {engine::Clamp(offset.x, -Range(), Range()), engine::Clamp(offset.y, -Range(), Range())};
}

void Joystick::ReportFirstPress() {
    // The flag is set even when there is no sink, so that first use is not reported later.
    if (!std::exchange(wasPressed_, true) && EventSink::instance) EventSink::instance->Event.ClickItemEvent();
}

// The movement keys are bound to the stick's axes rather than to the stick, and they use it as a thumb would.
void Joystick::OnFrame() {
    if (!wasPressed_ && axes_.IsMovedByKeys()) ReportFirstPress();
}

void Joystick::OnPointerDown(const Pointer& pointer) {
    ReportFirstPress();
    // Stopping resets the stick, so it comes before the stick takes the new finger.
    if (const auto autoRun = AutoRunManager::Instance(); autoRun && autoRun->IsRunning()) autoRun->StopAutoRun();

    if (StaticPosition) {
        UpdateVirtualAxes(FollowPointer(pointer));
    } else {
        // Thumb and base now coincide, so there is no deflection to write until the finger drags.
        CentreOn(pointer.Position);
    }
}

void Joystick::OnDrag(const Pointer& pointer) {
    const Vec2 offset = FollowPointer(pointer);
    UpdateVirtualAxes(offset);

    const auto autoRun = AutoRunManager::Instance();
    if (!autoRun) return;
    if (offset.y <= kAutoRunOffset) {
        autoRun->StopSuggestAutoRun();
    } else if (autoRun->joystick.Get() == this) {
        autoRun->SuggestAutoRun();
    }
}

void Joystick::OnPointerUp(const Pointer& pointer) {
    const auto autoRun = AutoRunManager::Instance();
    // The thumb is placed before the other tests, whatever they give. The early return skips the
    // reset, so the axes keep their last value as auto-run takes over.
    if (FollowPointer(pointer).y > kAutoRunOffset && autoRun && autoRun->IsConfirmed()) {
        autoRun->ActionAutoRun();
        return;
    }
    ResetJoyStick();
    if (autoRun) autoRun->StopSuggestAutoRun();
}

void Joystick::OnDragEnd(const Pointer&) {
    const auto autoRun = AutoRunManager::Instance();
    // Once auto-run is confirmed, the end of the drag must not zero the axes that the release left
    // pushed.
    if (!autoRun || !autoRun->IsConfirmed()) ResetJoyStick();
}

}  // namespace game
