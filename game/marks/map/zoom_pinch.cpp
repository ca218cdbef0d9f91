#include "game/marks/map/zoom_pinch.h"

#include "engine/input/input.h"
#include "engine/reflect/description.h"

namespace game {
namespace {

constexpr std::size_t kPinchFingers = 2;

}  // namespace

ENGINE_TYPE(ZoomPinch);

void ZoomPinch::Describe(Description<ZoomPinch>& type) {
    type.Field("AxisName", &ZoomPinch::AxisName);
}

// Feeds the zoom axis every frame from the change in the gap between exactly two fingers; any
// other number of touches writes zero, so the zoom doesn't run on.
void ZoomPinch::OnFrame() {
    const auto touches = engine::Input::Touches();
    touching = touches.size() == kPinchFingers;
    if (touching) {
        const engine::Touch& first = engine::At(touches, 0);
        const engine::Touch& second = engine::At(touches, 1);
        // Position less delta is last frame's place: a gap growing from 280 to 300 pixels gives
        // -20.
        const float before = Distance(first.Position - first.Delta, second.Position - second.Delta);
        deltaMagnitudeDiff = before - Distance(first.Position, second.Position);
    } else {
        deltaMagnitudeDiff = 0;
    }
    zoomAxis.SetValue(deltaMagnitudeDiff);
}

}  // namespace game
