/*
 * Puts a stat on a slider and fires an animator's trigger when the stat changes. OnCreate prepares
 * the tint and the blinking image before the base class sets itself up. A blink asked for while
 * the object isn't live is remembered in delayedBlink and played by OnEnable.
 */
#include "game/player/stat_displays/stat_bar.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/player/stats/stats_manager.h"

namespace game {

ENGINE_TYPE(StatBar);

void StatBar::Describe(Description<StatBar>& type) {
    type.Extends<CharacterStatDisplay>()
        .Field("DoSetColor", &StatBar::DoSetColor)
        .Field("BarColor", &StatBar::BarColor)
        .Field("fillAmountPercent", &StatBar::fillAmountPercent)
        .Field("DoBlink", &StatBar::DoBlink)
        .Field("BlinkingAnimator", &StatBar::BlinkingAnimator)
        .Method("BlinkRed", &StatBar::BlinkRed)
        .Method("BlinkGreen", &StatBar::BlinkGreen);
}

void StatBar::OnCreate() {
    if (DoSetColor) TintFill();
    FindBlinker();
    // Comes last, so that the animator and its image are in place before anything the base class
    // does.
    CharacterStatDisplay::OnCreate();
}

void StatBar::OnEnable() {
    // The flag is cleared first, because Blink may set it again. It is set only after Blink has
    // checked the image, whose colour still holds the tint of the delayed blink.
    if (std::exchange(delayedBlink, false)) Blink(blinkingImage->Color);
}

void StatBar::TintFill() {
    if (!OwnWidget(slider, "Slider")) return;
    if (!slider->FillArea) return Log::Error("Can't set the color because fillRect is null");
    const Ref<engine::Image> fillImage = slider->FillArea->Host().Find<engine::Image>();
    if (!fillImage) return Log::Error("Can't set the color because can't find Image");
    // DoSetColor needs BarColor to be set, as it is read here without a test.
    fillImage->Color = BarColor->color;
}

void StatBar::FindBlinker() {
    if (!BlinkingAnimator) BlinkingAnimator = Host().FindInChildren<engine::Animator>();
    if (!BlinkingAnimator) return Log::Error("Can't find blinkingAnimator");
    blinkingImage = BlinkingAnimator->Host().Find<engine::Image>();
    if (!blinkingImage) Log::Error("Can't find blinkingImage");
}

void StatBar::UpdateDisplayValue() {
    // Scales the share of the maximum: with fillAmountPercent at 0.8, a stat of 50 out of 100 puts
    // the slider at 0.4.
    if (OwnWidget(slider, "Slider")) slider->SetValue(fillAmountPercent * engine::InverseLerp(0, max, current));
}

void StatBar::OnChanged(float) {
    if (DoBlink && BarColor) Blink(BarColor->color);
}

void StatBar::Blink(Color color) {
    if (!BlinkingAnimator || !blinkingImage) return;
    if (DoSetColor) blinkingImage->Color = color.WithAlpha(0);
    if (IsLive()) {
        BlinkingAnimator->SetTrigger(BlinkKey);
    } else {
        // One flag serves them all, so several changes while hidden end in a single blink, in the
        // last colour when DoSetColor is on.
        delayedBlink = true;
    }
}

void StatBar::Full() {
    if (const Ref<StatsManager> stats = StatsManager::Instance()) stats->stamina.Setup();
}

}  // namespace game
