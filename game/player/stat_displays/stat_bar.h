#pragma once

#include "game/actors/stats/character_stat_display.h"
#include "game/kit/palette_color.h"

namespace engine {
class Animator;
class Image;
class Slider;
}  // namespace engine

namespace game {

/// Shows a stat on the slider of its object, and blinks when the stat changes.
class StatBar : public CharacterStatDisplay {
public:
    static constexpr char BlinkKey[] = "Blink";  ///< the blinking animator's trigger

    bool DoSetColor = false;
    Ref<PaletteColor> BarColor;
    float fillAmountPercent = 1;  ///< the slider's value when full
    bool DoBlink = true;
    /// Has the trigger BlinkKey, and an image on its object. The first one below the bar when not set.
    Ref<engine::Animator> BlinkingAnimator;

    /// A hidden bar blinks when it is next shown.
    void Blink(Color color);
    void BlinkRed() { Blink(Color::Red()); }
    void BlinkGreen() { Blink(Color::Green()); }

    /// Refills the player's stamina.
    static void Full();

    void UpdateDisplayValue() override;
    void OnChanged(float amount) override;

    static void Describe(Description<StatBar>& type);

private:
    void OnCreate() override;
    void OnEnable() override;

    void TintFill();
    void FindBlinker();

    Ref<engine::Slider> slider;
    Ref<engine::Image> blinkingImage;
    bool delayedBlink = false;
};

}  // namespace game
