#include "game/camera_input/touch/touch_processor.h"

#include "engine/input/input.h"

namespace game::touch {

using engine::TouchPhase;

namespace {

constexpr float kMoveThresholdPixels = 0.5f;

}  // namespace

void SimTouch::UpdateTouchInput(int fingerId) {
    const engine::Touch* touch = engine::Input::FindTouch(fingerId);
    if (!touch) {
        Status = IsActive() && Status != TouchStatus::End ? TouchStatus::End : TouchStatus::Invalid;
        return;
    }

    Position = touch->Position;
    TapCount = touch->TapCount;
    if (touch->Phase == TouchPhase::Began) StartPosition = lastPosition_ = Position;
    DeltaPosition = Position - lastPosition_;

    switch (touch->Phase) {
        case TouchPhase::Began:
            Status = TouchStatus::Start;
            PressTime = 0;
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            Status = DeltaPosition.Length() > kMoveThresholdPixels ? TouchStatus::Moving : TouchStatus::Stationary;
            if (Status == TouchStatus::Moving) lastPosition_ = Position;
            PressTime += Time::Delta();
            break;
        case TouchPhase::Ended: Status = TouchStatus::End; break;
        case TouchPhase::Cancelled: Status = TouchStatus::Invalid; break;
    }
}

void TouchProcessor::ScanInput() {
    for (int id = 0; id < GetTouchCount(); ++id) touches_[id].UpdateTouchInput(id);
}

int TouchProcessor::GetActiveTouchCount() const {
    return static_cast<int>(std::ranges::count_if(touches_, &SimTouch::IsActive));
}

}  // namespace game::touch
