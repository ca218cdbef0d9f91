/*
 * Shows the spying bar and its percentage, and triggers the blink on each update that finds the
 * value near an end.
 */
#include "game/quests/hud/spying_slider.h"

#include "engine/animation/animator.h"
#include "engine/math/scalar.h"
#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace game {

ENGINE_TYPE(SpyingSlider);

void SpyingSlider::Describe(Description<SpyingSlider>& type) {
    type.Field("slider", &SpyingSlider::slider)
        .Field("blinker", &SpyingSlider::blinker)
        .Field("percentTextComponent", &SpyingSlider::percentTextComponent);
}

void SpyingSlider::SetValue(float value, float complete) {
    slider->SetValue(value);
    if (value < kWarnBelow || value > kWarnAbove) blinker->SetTrigger("Blink");
    const int percent = engine::ToInt(static_cast<double>(complete) * 100);
    // The new percentage is stored and the old one compared in one step, so the text is rebuilt
    // only on a change. The initial -1 matches no share from 0 up, so the first 0% is written too.
    if (percent == std::exchange(percentOfCompleteness, percent)) return;
    percentTextComponent->Text = std::to_string(percent) + "%";
}

}  // namespace game
