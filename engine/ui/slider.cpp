/*
 * Keeps a value between two limits and shows it by moving anchors. A press, a drag, code and new
 * limits all go through SetValue, which rounds, clamps, shows and then reports the value.
 */
#include "engine/ui/slider.h"

namespace engine {

ENGINE_TYPE(Slider);

void Slider::Describe(Description<Slider>& type) {
    type.Extends<Control>()
        .Field("FillArea", &Slider::FillArea)
        .Field("Knob", &Slider::Knob)
        .Field("WholeNumbers", &Slider::WholeNumbers)
        .Field("Minimum", &Slider::minimum_)
        .Field("Maximum", &Slider::maximum_)
        .Field("Value", &Slider::value_)
        .Field("Changed", &Slider::Changed)
        .Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    // NaN differs even from itself, so it would count as a change every time.
    if (std::isnan(value)) return;
    // Rounded first, so that the limits win: 2.7 with a maximum of 2.5 becomes 3 and then 2.5.
    value = Clamp(WholeNumbers ? Round(value) : value, minimum_, maximum_);
    const bool changed = std::exchange(value_, value) != value;
    // Needed without a change too, as new limits move the fraction: 5 of 10 is a half, 5 of 20 a
    // quarter.
    ShowValue();
    if (changed) Changed.Raise(value);
}

void Slider::SetLimits(float minimum, float maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    SetValue(value_);
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!IsUsable()) return;
    const Widget& track = (Knob ? *Knob->Host().Parent() : Host()).Get<Widget>();
    const Rect span = track.LocalRect();
    // A pointer 50 along a track of 200 gives 0.25, which is 2.5 between limits of 0 and 10.
    SetValue(Lerp(minimum_, maximum_, InverseLerp(span.x, span.Right(), track.ToLocal(pointer.Position).x)));
}

void Slider::ShowValue() {
    if (FillArea) FillArea->AnchorMax.x = Fraction();
    if (Knob) Knob->AnchorMin.x = Knob->AnchorMax.x = Fraction();
}

}  // namespace engine
