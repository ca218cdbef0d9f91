// The two controls that take half of the screen each, and answer with an axis for either of their keys.
#pragma once

#include "game/camera_input/input/sample_filter.h"
#include "game/camera_input/touch/base_control.h"

namespace game::touch {

/// A stick centred where the finger came down, whose value grows with the square of the distance.
class Stick : public BaseControl {
public:
    float CircleSize = 160;  ///< pixels
    float HitSize = 32;
    Ref<engine::Texture> MoveControlsCircle;
    Ref<engine::Texture> MoveControlsHit;
    float Sensitivity = 1;  ///< below 1 the direction is bent toward forward

    ControlType Kind() const override { return ControlType::Stick; }
    void GameUpdate(const TouchProcessor& fingers) override;
    void Draw(const TouchProcessor& fingers) const override;
    Vec2 GetInputAxis() const override { return input_; }
    engine::DynamicValue::Map SerializeJSON() const override;
    void DeserializeJSON(const engine::DynamicValue& control) override;

    static void Describe(Description<Stick>& type);

private:
    Vec2 input_;
};

/// An unseen pad that gives the finger's smoothed movement.
class CameraPanel : public BaseControl {
public:
    Vec2 Sensitivity{0.5f, 0.5f};

    ControlType Kind() const override { return ControlType::CameraPanel; }
    void GameUpdate(const TouchProcessor& fingers) override;
    Vec2 GetInputAxis() const override { return input_; }
    engine::DynamicValue::Map SerializeJSON() const override;
    void DeserializeJSON(const engine::DynamicValue& control) override;

    static void Describe(Description<CameraPanel>& type);

private:
    InputFilter cameraFilter_{10, 0.5f};
    Vec2 input_;
};

}  // namespace game::touch
