/*
 * Pulses an image by fading it towards one of two opacities and, once it is there, towards the
 * other. Activate and Deactivate switch the panel, and no new fade is started while inactive or
 * without an image.
 */
#include "game/ui/hud/danger_indicator.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"

namespace game {

ENGINE_TYPE(DangerIndicator);

void DangerIndicator::Describe(Description<DangerIndicator>& type) {
    type.Field("Panel", &DangerIndicator::Panel)
        .Field("Duration", &DangerIndicator::Duration)
        .Field("MaxAlpha", &DangerIndicator::MaxAlpha)
        .Field("MinAlpha", &DangerIndicator::MinAlpha);
}

void DangerIndicator::OnCreate() {
    RegisterIfFirst();
    panelImage = Panel ? Panel->Find<engine::Image>() : nullptr;
    if (!panelImage) Log::Error("Set panel for danger indicator and check that panel have component 'Image'");
    // Hides the panel at the start, whatever state it was placed in.
    Deactivate();
}

void DangerIndicator::SetActive(bool active) {
    isActive = active;
    if (Panel && Panel->IsSwitchedOn() != active) Panel->SetActive(active);
}

void DangerIndicator::OnFrame() {
    if (!isActive || !panelImage) return;
    const float goal = increase ? MaxAlpha : MinAlpha;
    // The distance still to go, positive in both directions: 0.7 on the way up to 1 and 0.3 on the
    // way down to 0 both leave 0.3. Nought or less means the goal is reached or passed.
    const float remaining = increase ? goal - panelImage->Fade : panelImage->Fade - goal;
    if (remaining > 0 && !engine::Approximately(panelImage->Fade, goal)) return;
    increase = !increase;
    panelImage->FadeTo(increase ? MaxAlpha : MinAlpha, Duration);
}

}  // namespace game
