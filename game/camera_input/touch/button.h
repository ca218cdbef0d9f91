#pragma once

#include "game/camera_input/touch/base_control.h"

namespace game::touch {

/// A rectangle that is pressed while a finger holds it, or that each tap toggles.
class Button : public BaseControl {
public:
    enum class ButtonState { Pressed, Begin, End, None };

    bool Toggle = false;
    bool HoldDrag = false;          ///< a long press ends with End too
    float HoldTimeout = 0.3f;       ///< seconds after which a press is long
    bool InvalidateOnDrag = false;  ///< moving the finger calls the press off
    Ref<engine::Texture> TextureDefault;
    Ref<engine::Texture> TexturePressed;

    Button() { Side = ControlSide::Arbitrary; }

    ButtonState State() const { return state_; }
    bool IsPressed() const { return pressed_; }
    bool IsHoldDrag() const { return touchIndex_ != kNoFinger && heldLong_; }
    void Press();
    void Reset();
    void CheckForMove(Vec2 position);

    ControlType Kind() const override { return ControlType::Button; }
    void GameUpdate(const TouchProcessor& fingers) override;
    void Draw(const TouchProcessor& fingers) const override;
    engine::DynamicValue::Map SerializeJSON() const override;
    void DeserializeJSON(const engine::DynamicValue& control) override;

    static void Describe(Description<Button>& type);

private:
    void FollowHeld(const SimTouch& finger);

    ButtonState state_ = ButtonState::None;
    bool pressed_ = false;
    bool heldLong_ = false;
    Vec2 startTouch_;
};

}  // namespace game::touch
