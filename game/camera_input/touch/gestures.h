#pragma once

#include <optional>

#include "game/camera_input/touch/base_control.h"

namespace game::touch {

/// A rectangle in which fingers make a gesture.
class Gesture : public BaseControl {
public:
    float Sensitivity = 1;

    Gesture();

    engine::DynamicValue::Map SerializeJSON() const override;
    void DeserializeJSON(const engine::DynamicValue& control) override;

    static void Describe(Description<Gesture>& type);

protected:
    /// From the first finger to the second, while two that started in the rectangle are down.
    std::optional<Vec2> Span(const TouchProcessor& fingers) const;
    void DrawArea(std::string_view label) const;
};

/// A pinch.
class Zoom : public Gesture {
public:
    bool ReverseZoom = false;

    /// In this frame; negative while the fingers part.
    float ZoomDelta() const { return zoomDelta_; }

    ControlType Kind() const override { return ControlType::Zoom; }
    void GameUpdate(const TouchProcessor& fingers) override;
    void Draw(const TouchProcessor&) const override { DrawArea("Zoom area"); }
    engine::DynamicValue::Map SerializeJSON() const override;
    void DeserializeJSON(const engine::DynamicValue& control) override;

    static void Describe(Description<Zoom>& type);

private:
    std::optional<float> lastDistance_;
    float zoomDelta_ = 0;
};

/// A twist of two fingers.
class Rotate : public Gesture {
public:
    /// In this frame; positive anticlockwise.
    float RotateAngle() const { return rotateAngle_; }

    ControlType Kind() const override { return ControlType::Rotate; }
    void GameUpdate(const TouchProcessor& fingers) override;
    void Draw(const TouchProcessor&) const override { DrawArea("Rotate area"); }

private:
    std::optional<Vec2> lastSpan_;
    float rotateAngle_ = 0;
};

/// A drag by one finger, or by two that move the same way.
class Pan : public Gesture {
public:
    bool DoublePan = true;  ///< two fingers count

    /// The dragged point of the screen, once the drag is sure not to be a pinch or a twist.
    std::optional<Vec2> PanPosition() const;

    ControlType Kind() const override { return ControlType::Pan; }
    void GameUpdate(const TouchProcessor& fingers) override;
    void Draw(const TouchProcessor&) const override { DrawArea("Pan area"); }
    engine::DynamicValue::Map SerializeJSON() const override;
    void DeserializeJSON(const engine::DynamicValue& control) override;

    static void Describe(Description<Pan>& type);

private:
    bool IsActive() const { return touchIndex_ != kNoFinger || touchIndexAux_ != kNoFinger; }
    void UpdateConfidence();
    void TakeAndDropFingers(const SimTouch& first, const SimTouch& second);
    void CompareFingers(const SimTouch& first, const SimTouch& second);
    void RestartFrom(const SimTouch& first, const SimTouch& second);

    Vec2 panPosition_;
    Vec2 offset_;           ///< keeps the point from jumping when the second finger takes over
    Vec2 start0_, start1_;  ///< trail the fingers, to show which way each moves
    bool operating_ = false;
    int operations_ = 0;        ///< rises while the fingers drag, and decays
    float operationTimer_ = 0;  ///< seconds
    float negTimeout_ = 0;      ///< seconds for which opposed fingers rule a drag out
};

}  // namespace game::touch
