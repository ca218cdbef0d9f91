/*
 * Places a thumb and its base under a finger and can put both back at the offsets noted before the
 * first move.
 */
#include "game/camera_input/widgets/thumb_stick.h"

#include "engine/reflect/description.h"
#include "engine/ui/widget.h"

namespace game {

using engine::Widget;

void ThumbStick::Describe(Description<ThumbStick>& type) {
    type.Field("MovementRange", &ThumbStick::MovementRange)
        .Field("Thumb", &ThumbStick::Thumb)
        .Field("Base", &ThumbStick::Base);
}

void ThumbStick::NoteRest() {
    // Noted once only, since later calls find the two already moved.
    if (!rest_) rest_ = {Thumb->Get<Widget>().Offset(), Base->Get<Widget>().Offset()};
}

void ThumbStick::ResetThumbAndBase() {
    if (!rest_ || !Thumb || !Base) return;
    Thumb->Get<Widget>().SetOffset(rest_->Thumb);
    Base->Get<Widget>().SetOffset(rest_->Base);
}

void ThumbStick::CentreOn(Vec2 screenPoint) {
    NoteRest();
    Thumb->SetPosition(Vec3::FromXY(screenPoint));
    Base->SetPosition(Vec3::FromXY(screenPoint));
}

Vec2 ThumbStick::MoveThumb(Vec2 screenPoint, AxisOption axes) {
    NoteRest();
    // An unused axis takes the base's coordinate, which makes its offset zero.
    if (axes == AxisOption::OnlyVertical) screenPoint.x = Base->Position().x;
    if (axes == AxisOption::OnlyHorizontal) screenPoint.y = Base->Position().y;
    Thumb->SetPosition(Vec3::FromXY(screenPoint));
    // Local positions give the offset in canvas units, whatever the screen's scale.
    return (Thumb->LocalPosition() - Base->LocalPosition()).XY();
}

}  // namespace game
