#pragma once

#include <optional>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// A rectangle anchored in the widget above it. The object's position is its pivot, and may be written directly.
class Widget : public Component {
public:
    /// Fractions of the parent's rectangle. Apart, they stretch the widget with its parent.
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    /// Added to the span between the anchors, so the whole size when they coincide.
    Vec2 ExtraSize;

    /// From the anchors to the pivot.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);

    /// Valid at any time, also on an inactive object.
    Vec2 Size() const;
    void SetSize(Vec2 size);

    /// In the object's own space.
    Rect LocalRect() const;
    /// The upright box around it, in screen pixels.
    Rect ScreenRect() const;
    bool Contains(Vec2 screenPoint) const;
    Vec2 ToLocal(Vec2 screenPoint) const { return Host().PointToLocal(Vec3::FromXY(screenPoint)).XY(); }

    /// Moves the object to where its anchors now are. A canvas does so for its widgets in every frame.
    void Place() { PlaceIn(RectAbove(Host())); }
    /// As Place, within `above`: the rectangle of the nearest widget above, which a pass from the top knows already.
    void PlaceIn(const Rect& above);
    /// As LocalRect, within `above`.
    Rect LocalRectIn(const Rect& above) const;
    /// The rectangle of the nearest widget above the object, inactive ones included; none at the top.
    static Rect RectAbove(const Object& object);

    static void Describe(Description<Widget>& type);

private:
    void OnEnable() override { Place(); }

    Vec2 SizeIn(const Rect& above) const;
    Rect AroundPivot(Vec2 size) const;
    Vec2 AnchorPointIn(const Rect& above) const;
    /// Its own offset, unless somebody else has moved the object since it placed it.
    Vec2 OffsetFrom(Vec2 anchorPoint) const;
    void Put(Vec2 anchorPoint, Vec2 offset);

    Vec2 offset_;
    /// Where it last put its object. Any other position was written by somebody else, and counts.
    std::optional<Vec2> placedAt_;
};

}  // namespace engine
