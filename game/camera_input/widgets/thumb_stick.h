#pragma once

#include <optional>

#include "game/camera_input/widgets/axis_pair.h"
#include "game/prelude.h"

namespace game {

/// The base of the controls that show a thumb on a base. The two are widgets with the same parent.
class ThumbStick : public Component {
public:
    int MovementRange = 100;  ///< the thumb's travel, in canvas units
    Ref<Object> Thumb;
    Ref<Object> Base;

    /// Puts both back where content placed them, and leaves the axes alone.
    void ResetThumbAndBase();

    static void Describe(Description<ThumbStick>& type);

protected:
    float Range() const { return static_cast<float>(MovementRange); }
    void CentreOn(Vec2 screenPoint);
    /// Moves the thumb to a point along the used axes, and gives its offset from the base.
    Vec2 MoveThumb(Vec2 screenPoint, AxisOption axes);

private:
    struct RestOffsets {
        Vec2 Thumb;
        Vec2 Base;
    };

    /// Remembers where content placed the two, before anything first moves them.
    void NoteRest();

    std::optional<RestOffsets> rest_;
};

}  // namespace game
