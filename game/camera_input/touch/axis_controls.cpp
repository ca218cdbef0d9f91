/*
 * Turns one finger into a two-dimensional axis, as a stick or as a pad. In both, DetectTouches
 * picks or keeps the finger, and the result is stored for GetInputAxis until the next update. The
 * stick measures the way from where the finger came down, the pad the finger's latest movement.
 * Saving and loading extend the base control's map, so both go through the base class first.
 */
#include "game/camera_input/touch/axis_controls.h"

#include "engine/reflect/description.h"
#include "engine/render/texture.h"
#include "engine/ui/gui.h"

namespace game::touch {

using engine::DynamicValue;

namespace {

void DrawSquare(Ref<engine::Texture> texture, Vec2 centre, float size) {
    // The picture is placed by its corner, hence half the size is taken off; a missing texture
    // draws nothing.
    if (texture) engine::Gui::Picture({centre.x - size / 2, centre.y - size / 2, size, size}, *texture);
}

}  // namespace

ENGINE_TYPE(Stick);
ENGINE_TYPE(CameraPanel);

void Stick::Describe(Description<Stick>& type) {
    type.Extends<BaseControl>()
        .Field("CircleSize", &Stick::CircleSize)
        .Field("HitSize", &Stick::HitSize)
        .Field("MoveControlsCircle", &Stick::MoveControlsCircle)
        .Field("MoveControlsHit", &Stick::MoveControlsHit)
        .Field("Sensitivity", &Stick::Sensitivity);
}

void Stick::GameUpdate(const TouchProcessor& fingers) {
    // Cleared first, so the early return leaves the stick at rest.
    input_ = {};
    const SimTouch* finger = DetectTouches(fingers);
    // How far the inner picture can move before it leaves the circle: sizes 160 and 32 give 64
    // pixels.
    const float travel = (CircleSize - HitSize) / 2;
    // Equal sizes would otherwise lead to a division by zero below.
    if (!finger || travel <= 0) return;

    const Vec3 offset = Vec3::FromXY(finger->Position - finger->StartPosition);
    // The second vector has the offset's own length, so only the direction bends. Sensitivity 1
    // changes nothing; at 0.5 a push straight right ends up halfway to forward.
    const Vec3 bent = Slerp(offset, Vec3::Up() * offset.Length(), 1 - Sensitivity);
    // The vector already carries the length once, and this multiplies it in again. With a travel
    // of 64, an offset of 32 gives 0.25 and one of 64 gives 1.
    const Vec3 value = bent * offset.Length() / engine::Square(travel);
    input_ = {engine::Clamp(value.x, -1, 1), engine::Clamp(value.y, -1, 1)};
}

void Stick::Draw(const TouchProcessor& fingers) const {
    if (touchIndex_ == kNoFinger) return;
    const SimTouch& finger = fingers.GetTouch(touchIndex_);
    // The circle stays where the finger came down and only the inner picture follows it.
    DrawSquare(MoveControlsCircle, FromTop(finger.StartPosition), CircleSize);
    DrawSquare(MoveControlsHit, FromTop(finger.Position), HitSize);
}

DynamicValue::Map Stick::SerializeJSON() const {
    DynamicValue::Map control = BaseControl::SerializeJSON();
    control.insert(control.end(), {{"CircleSize", CircleSize}, {"HitSize", HitSize}, {"Sensitivity", Sensitivity}});
    WriteTexture(control, "MoveControlsCircle", MoveControlsCircle);
    WriteTexture(control, "MoveControlsHit", MoveControlsHit);
    return control;
}

void Stick::DeserializeJSON(const DynamicValue& control) {
    BaseControl::DeserializeJSON(control);
    CircleSize = control.At("CircleSize").AsFloat();
    HitSize = control.At("HitSize").AsFloat();
    Sensitivity = control.At("Sensitivity").AsFloat();
    MoveControlsCircle = ReadTexture(control, "MoveControlsCircle");
    MoveControlsHit = ReadTexture(control, "MoveControlsHit");
}

void CameraPanel::Describe(Description<CameraPanel>& type) {
    type.Extends<BaseControl>().Field("Sensitivity", &CameraPanel::Sensitivity);
}

void CameraPanel::GameUpdate(const TouchProcessor& fingers) {
    const SimTouch* finger = DetectTouches(fingers);
    if (finger) cameraFilter_.AddSample(Scale(finger->DeltaPosition, Sensitivity));
    // Lifting the finger gives zero at once; the filter's value is not used to fade out.
    input_ = finger ? cameraFilter_.GetValue() : Vec2{};
}

DynamicValue::Map CameraPanel::SerializeJSON() const {
    DynamicValue::Map control = BaseControl::SerializeJSON();
    // The vector is stored as two numbers, under names that loading must match.
    control.insert(control.end(), {{"SensitivityX", Sensitivity.x}, {"SensitivityY", Sensitivity.y}});
    return control;
}

void CameraPanel::DeserializeJSON(const DynamicValue& control) {
    BaseControl::DeserializeJSON(control);
    Sensitivity = {control.At("SensitivityX").AsFloat(), control.At("SensitivityY").AsFloat()};
}

}  // namespace game::touch
