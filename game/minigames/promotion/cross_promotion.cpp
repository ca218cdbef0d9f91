/*
 * Slides a promotion panel in from the top edge of its parent, keeps it there for a while and
 * slides it out again, in an endless cycle. ConfigurePanel checks the setup, works out the two
 * resting heights and enters the hidden state; until then OnFrame does nothing. After that OnFrame
 * counts the timer down, moves to the next state when it runs out and has Place turn the remaining
 * time into a position. HidePromo cuts the cycle short by jumping to the sliding-out state.
 */
#include "game/minigames/promotion/cross_promotion.h"

#include <algorithm>

#include "engine/reflect/content_numbers.h"
#include "engine/reflect/description.h"
#include "engine/services/device.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace game {

ENGINE_TYPE(CrossPromoConfig);
ENGINE_TYPE(CrossPromotionPanel);

void CrossPromoConfig::Describe(Description<CrossPromoConfig>& type) {
    type.Field("ShowPromo", &CrossPromoConfig::ShowPromo)
        .Field("GameIconSprite", &CrossPromoConfig::GameIconSprite)
        .Field("PromotionText", &CrossPromoConfig::PromotionText)
        .Field("DurabilityOfPromo", &CrossPromoConfig::DurabilityOfPromo)
        .Range(0, engine::kLargestContentNumber)
        .Field("FrequencyOfPromoInMinutes", &CrossPromoConfig::FrequencyOfPromoInMinutes)
        .Range(0, engine::kLargestContentNumber)
        .Field("PromoLink", &CrossPromoConfig::PromoLink);
}

void CrossPromotionPanel::Describe(Description<CrossPromotionPanel>& type) {
    type.Field("imageComponent", &CrossPromotionPanel::imageComponent)
        .Field("textComponent", &CrossPromotionPanel::textComponent)
        .Field("config", &CrossPromotionPanel::config)
        .Field("animationDuration", &CrossPromotionPanel::animationDuration)
        .Method("GoToLink", &CrossPromotionPanel::GoToLink)
        .Method("HidePromo", &CrossPromotionPanel::HidePromo);
}

void CrossPromotionPanel::ConfigurePanel() {
    rectTransform = Host().Find<engine::Widget>();
    if (!rectTransform) {
        Log::Error("Can't find RectTransform");
        return Host().SetActive(false);
    }
    SetUpRectTransform();
    if (!config) {
        Log::Error("No config file");
        return Host().SetActive(false);
    }
    // ShowPromo is tested first, so a promotion that is switched off logs no missing fields.
    if (!config->ShowPromo || !CheckConfigCompleteness()) return Host().SetActive(false);

    showPromo = config->ShowPromo;
    durabilityOfPromo = config->DurabilityOfPromo;
    // The config gives minutes and the timer counts seconds: 5 becomes 300.
    frequencyOfPromo = config->FrequencyOfPromoInMinutes * 60;
    // Must follow the two durations above, as SwitchState reads them to start the timer.
    SwitchState(CrossPromotionPanelState::IsHidden);
    promoLink = config->PromoLink;
    if (imageComponent) imageComponent->Sprite = config->GameIconSprite;
    if (textComponent) textComponent->Text = config->PromotionText;
}

// Goes on after a missing field, so one run logs every gap in the config.
bool CrossPromotionPanel::CheckConfigCompleteness() const {
    bool complete = true;
    if (!config->GameIconSprite) {
        Log::Error("GameIconSprite is missing");
        complete = false;
    }
    if (config->PromotionText.empty()) {
        Log::Error("PromotionText is missing");
        complete = false;
    }
    if (config->PromoLink.empty()) {
        Log::Error("PromoLink is missing");
        complete = false;
    }
    return complete;
}

// Anchors the panel across the parent's top edge with its pivot in the centre. A panel 200 high is
// then hidden at 100, just above the edge, and shown at -100, just below it.
void CrossPromotionPanel::SetUpRectTransform() {
    rectTransform->Pivot = {0.5f, 0.5f};
    rectTransform->AnchorMin = {0, 1};
    rectTransform->AnchorMax = {1, 1};
    hideYPos = rectTransform->Size().y / 2;
    rectTransform->ExtraSize.x = 0;
    showYPos = -hideYPos;
    rectTransform->SetOffset({0, hideYPos});
}

float CrossPromotionPanel::DurationOf(CrossPromotionPanelState state) const {
    switch (state) {
        case CrossPromotionPanelState::IsHidden: return frequencyOfPromo;
        case CrossPromotionPanelState::IsShown: return durabilityOfPromo;
        case CrossPromotionPanelState::IsGoingToShow:
        case CrossPromotionPanelState::IsGoingToHide: return animationDuration;
        case CrossPromotionPanelState::None: break;
    }
    return 0;
}

void CrossPromotionPanel::SwitchState(CrossPromotionPanelState state) {
    // Asking for the current state changes nothing, so a second HidePromo during the slide doesn't
    // restart it.
    if (state == currentState) return;
    currentState = state;
    timer = currentStateFullDuration = DurationOf(state);
}

void CrossPromotionPanel::OnFrame() {
    if (currentState == CrossPromotionPanelState::None) return;
    // Real time is used, so the cycle doesn't depend on the speed of game time.
    timer -= Time::RealDelta();
    if (timer <= 0) {
        using enum CrossPromotionPanelState;
        // Indexed by the current state's number, so the enum must number IsHidden, IsGoingToShow,
        // IsShown and IsGoingToHide from 0 to 3 in that order. None has no entry and is turned
        // away above.
        constexpr CrossPromotionPanelState kNext[] = {IsGoingToShow, IsShown, IsGoingToHide, IsHidden};
        SwitchState(kNext[static_cast<int>(currentState)]);
    }
    Place();
}

// Progress is the share of the state that has passed. With 0.25 of 1 second left it is 0.75, so a
// panel sliding in from 100 to -100 stands at 100 + 0.75 * -200 = -50. The clamp stops a late
// frame from carrying it past its goal.
void CrossPromotionPanel::Place() {
    // A state that lasts no time at all is already complete.
    const float progress =
        currentStateFullDuration > 0 ? std::clamp(1 - timer / currentStateFullDuration, 0.0f, 1.0f) : 1.0f;
    float y = hideYPos;
    switch (currentState) {
        case CrossPromotionPanelState::IsGoingToShow: y = hideYPos + progress * (showYPos - hideYPos); break;
        case CrossPromotionPanelState::IsShown: y = showYPos; break;
        case CrossPromotionPanelState::IsGoingToHide: y = showYPos + progress * (hideYPos - showYPos); break;
        default: break;
    }
    rectTransform->SetOffset({0, y});
}

void CrossPromotionPanel::GoToLink() {
    engine::Device::OpenLink(promoLink);
    HidePromo();
}

void CrossPromotionPanel::HidePromo() {
    SwitchState(CrossPromotionPanelState::IsGoingToHide);
}

}  // namespace game
