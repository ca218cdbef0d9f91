/*
 * Computes a widget's rectangle and position from the nearest widget above it. Positions go
 * through Put, which records where it placed the object; OffsetFrom compares against that record
 * to notice a position written from outside and turn it into a new offset. Sizes and rectangles
 * are computed on request, so they follow changes above at once.
 */
#include "engine/ui/widget.h"

#include "engine/reflect/description.h"

namespace engine {

ENGINE_TYPE(Widget);

void Widget::Describe(Description<Widget>& type) {
    type.Field("AnchorMin", &Widget::AnchorMin)
        .Field("AnchorMax", &Widget::AnchorMax)
        .Field("Pivot", &Widget::Pivot)
        .Field("ExtraSize", &Widget::ExtraSize)
        .Field("Offset", &Widget::offset_);
}

Vec2 Widget::Offset() const {
    return OffsetFrom(AnchorPointIn(RectAbove(Host())));
}

Vec2 Widget::OffsetFrom(Vec2 anchorPoint) const {
    const Vec2 position = Host().LocalPosition().XY();
    // Before the first placement the stored offset counts, not the object's position. Later, an
    // object found at 130 with its anchor point at 100 gets the offset 30.
    return placedAt_ && position != *placedAt_ ? position - anchorPoint : offset_;
}

void Widget::SetOffset(Vec2 offset) {
    Put(AnchorPointIn(RectAbove(Host())), offset);
}

void Widget::PlaceIn(const Rect& above) {
    const Vec2 anchorPoint = AnchorPointIn(above);
    Put(anchorPoint, OffsetFrom(anchorPoint));
}

void Widget::Put(Vec2 anchorPoint, Vec2 offset) {
    offset_ = offset;
    placedAt_ = anchorPoint + offset;
    const Vec3 position = Host().LocalPosition();
    if (position.XY() != *placedAt_) Host().SetLocalPosition(Vec3::FromXY(*placedAt_, position.z));
}

Vec2 Widget::Size() const {
    return AnchorMin == AnchorMax ? ExtraSize : SizeIn(RectAbove(Host()));
}

Vec2 Widget::SizeIn(const Rect& above) const {
    if (AnchorMin == AnchorMax) return ExtraSize;
    return Scale(above.Size(), AnchorMax - AnchorMin) + ExtraSize;
}

void Widget::SetSize(Vec2 size) {
    // Changes only the fixed share: with an anchor span of 100 and ExtraSize -20 the size is 80,
    // and asking for 90 makes ExtraSize -10.
    ExtraSize += size - Size();
}

Rect Widget::LocalRect() const {
    return AroundPivot(Size());
}

Rect Widget::LocalRectIn(const Rect& above) const {
    return AroundPivot(SizeIn(above));
}

Rect Widget::AroundPivot(Vec2 size) const {
    return {-size.x * Pivot.x, -size.y * Pivot.y, size.x, size.y};
}

Rect Widget::ScreenRect() const {
    const Rect local = LocalRect();
    Vec2 low{kInfinity, kInfinity};
    Vec2 high = -low;
    // All four corners are needed, because under rotation any of them can be the outermost.
    for (const Vec2 corner : {local.Min(), local.Max(), Vec2{local.x, local.Top()}, Vec2{local.Right(), local.y}}) {
        const Vec2 point = Host().PointToWorld(Vec3::FromXY(corner)).XY();
        low = Min(low, point);
        high = Max(high, point);
    }
    return Rect::FromMinMax(low, high);
}

bool Widget::Contains(Vec2 screenPoint) const {
    const Vec3 scale = Host().WorldScale();
    // A scale of zero cannot be undone, so this is tested before the point is taken into local
    // space.
    return scale.x != 0 && scale.y != 0 && LocalRect().Contains(ToLocal(screenPoint));
}

Rect Widget::RectAbove(const Object& object) {
    const Ref<Object> parent = object.Parent();
    const Ref<Widget> above = parent ? parent->FindInParents<Widget>(Search::IncludeInactive) : nullptr;
    return above ? above->LocalRect() : Rect{};
}

Vec2 Widget::AnchorPointIn(const Rect& above) const {
    // The pivot picks the point between the anchors: in a rectangle from 0 to 200, anchors 0 and 1
    // with pivot 0.5 give 100.
    return above.Min() + Scale(above.Size(), AnchorMin + Scale(AnchorMax - AnchorMin, Pivot));
}

}  // namespace engine
