#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
class Label;
class Slider;
}  // namespace engine

namespace game {

/// How well a spying quest goes: how close the target is, and how much of the spying is done.
class SpyingSlider : public Component {
public:
    /// Near either end the bar blinks as a warning.
    static constexpr float kWarnBelow = 0.1f, kWarnAbove = 0.9f;

    Ref<engine::Slider> slider;
    Ref<engine::Animator> blinker;  ///< with the trigger "Blink"
    Ref<engine::Label> percentTextComponent;

    /// `complete` is a share, shown as a whole percentage.
    void SetValue(float value, float complete);

    static void Describe(Description<SpyingSlider>& type);

private:
    int percentOfCompleteness = -1;
};

}  // namespace game
