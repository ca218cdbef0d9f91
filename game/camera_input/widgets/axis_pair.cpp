#include "game/camera_input/widgets/axis_pair.h"

namespace game {

using engine::VirtualAxis;

void AxisPair::Create(AxisOption option, std::string horizontalName, std::string verticalName) {
    if (option != AxisOption::OnlyVertical) horizontal_ = VirtualAxis::Create(std::move(horizontalName));
    if (option != AxisOption::OnlyHorizontal) vertical_ = VirtualAxis::Create(std::move(verticalName));
}

void AxisPair::Remove() {
    SetValue({});
    horizontal_.Remove();
    vertical_.Remove();
}

void AxisPair::SetValue(Vec2 value) {
    horizontal_.SetValue(value.x);
    vertical_.SetValue(value.y);
}

}  // namespace game
