/*
 * Follows a finger from touch to release and reports each update as a state: Begin, Pressed, End
 * or None. The pressed look is kept apart from the state, since a toggle stays down after the
 * finger has left. A new touch inside the area is handled first; otherwise the finger already held
 * is followed. Holding also switches an input group off, and the release switches it on again.
 */
#include "game/camera_input/touch/button.h"

#include "engine/reflect/description.h"
#include "engine/render/texture.h"
#include "engine/ui/gui.h"

namespace game::touch {

using engine::DynamicValue;

namespace {

// Squared to match DistanceSquared, so the limit is about 3.2 pixels.
constexpr float kDragPixelsSquared = 10;

}  // namespace

ENGINE_TYPE(Button);

void Button::Describe(Description<Button>& type) {
    type.Extends<BaseControl>()
        .Field("Toggle", &Button::Toggle)
        .Field("HoldDrag", &Button::HoldDrag)
        .Field("HoldTimeout", &Button::HoldTimeout)
        .Field("InvalidateOnDrag", &Button::InvalidateOnDrag)
        .Field("TextureDefault", &Button::TextureDefault)
        .Field("TexturePressed", &Button::TexturePressed);
}

void Button::Press() {
    // A toggle flips with each press; a plain button goes down whatever it was before.
    pressed_ = !Toggle || !pressed_;
    OnTouchDown();
}

void Button::Reset() {
    pressed_ = false;
    OnTouchUp();
}

void Button::CheckForMove(Vec2 position) {
    // A move of 3 by 1 pixels gives 10 and still counts as a tap; 3 by 2 gives 13 and cancels it.
    if (!InvalidateOnDrag || DistanceSquared(position, startTouch_) <= kDragPixelsSquared) return;
    state_ = ButtonState::None;
    pressed_ = false;
}

void Button::GameUpdate(const TouchProcessor& fingers) {
    // States last for one update, so Begin and End are each seen once per press.
    state_ = ButtonState::None;
    for (int i = 0; i < fingers.GetTouchCount(); ++i) {
        const SimTouch& finger = fingers.GetTouch(i);
        if (finger.Status == TouchStatus::Start && Contains(finger.Position)) {
            Press();
            state_ = ButtonState::Begin;
            touchIndex_ = i;
            startTouch_ = finger.Position;
            heldLong_ = false;
            // Leaves before FollowHeld, which would replace Begin with Pressed.
            return;
        }
    }
    if (touchIndex_ != kNoFinger) FollowHeld(fingers.GetTouch(touchIndex_));
}

void Button::FollowHeld(const SimTouch& finger) {
    // A finger may also vanish without an End status. That frees the button too, but reports no
    // End.
    const bool lifted = finger.Status == TouchStatus::End || !finger.IsActive();
    heldLong_ = finger.PressTime > HoldTimeout;
    if (!lifted) state_ = ButtonState::Pressed;
    // A long press ends in None unless HoldDrag is set: with HoldTimeout 0.5, a PressTime of 0.8
    // gives no End, while 0.3 does.
    if (finger.Status == TouchStatus::End && (HoldDrag || !heldLong_)) state_ = ButtonState::End;
    // Must follow the lines that set the state, because a drag overrules them, even on release.
    CheckForMove(finger.Position);
    if (!lifted) return;

    touchIndex_ = kNoFinger;
    // A toggle keeps its position here, unless the drag check has just cleared it.
    pressed_ = pressed_ && Toggle;
    OnTouchUp();
}

void Button::Draw(const TouchProcessor&) const {
    if (const auto texture = pressed_ ? TexturePressed : TextureDefault) engine::Gui::Picture(Area(), *texture);
}

DynamicValue::Map Button::SerializeJSON() const {
    DynamicValue::Map control = BaseControl::SerializeJSON();
    control.insert(control.end(), {{"Toggle", Toggle},
                                   {"HoldDrag", HoldDrag},
                                   {"HoldTimeout", HoldTimeout},
                                   {"InvalidateOnDrag", InvalidateOnDrag}});
    WriteTexture(control, "TextureDefault", TextureDefault);
    WriteTexture(control, "TexturePressed", TexturePressed);
    return control;
}

void Button::DeserializeJSON(const DynamicValue& control) {
    BaseControl::DeserializeJSON(control);
    Toggle = control.At("Toggle").AsBool();
    HoldDrag = control.At("HoldDrag").AsBool();
    HoldTimeout = control.At("HoldTimeout").AsFloat();
    // Optional, unlike the members above: a layout without it keeps the current value.
    if (const DynamicValue* invalidate = control.Find("InvalidateOnDrag")) InvalidateOnDrag = invalidate->AsBool();
    TextureDefault = ReadTexture(control, "TextureDefault");
    TexturePressed = ReadTexture(control, "TexturePressed");
}

}  // namespace game::touch
