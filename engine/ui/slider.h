#pragma once

#include "engine/scene/wire.h"
#include "engine/ui/control.h"
#include "engine/ui/widget.h"

namespace engine {

/// A value between two limits, shown from left to right. One that is not interactable is a progress bar.
class Slider : public Control, public DragHandler {
public:
    /// Stretched over the value's part of its parent; may be empty.
    Ref<Widget> FillArea;
    /// Anchored at the value's place in its parent; may be empty.
    Ref<Widget> Knob;
    bool WholeNumbers = false;
    /// Raised at once by every change, also one from code or from new limits.
    WiredEvent<float> Changed;

    float Value() const { return value_; }
    void SetValue(float value);
    float Fraction() const { return InverseLerp(minimum_, maximum_, value_); }

    float Minimum() const { return minimum_; }
    float Maximum() const { return maximum_; }
    void SetLimits(float minimum, float maximum);

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

    static void Describe(Description<Slider>& type);

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue();

    float minimum_ = 0;
    float maximum_ = 1;
    float value_ = 0;
};

}  // namespace engine
