/*
 * Switches the darkening image and single entries of a list of highlights on and off together, by
 * index. Switching a highlight on does not switch off the one before it; the caller does that, or
 * clears them all.
 */
#include "game/quests/tutorial/ui_highlights_manager.h"

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "game/quests/tutorial/btn_tutorial_highlight_event.h"
#include "game/quests/tutorial/tutorial_highlight.h"

namespace game {

ENGINE_TYPE(UIHighlightsManager);

void UIHighlightsManager::Describe(Description<UIHighlightsManager>& type) {
    type.Field("fadeOutImage", &UIHighlightsManager::fadeOutImage)
        .Field("tutorialHighlights", &UIHighlightsManager::tutorialHighlights);
}

void UIHighlightsManager::OnDestroy() {
    // Only the registered manager clears the pointer, so destroying another one leaves the current
    // registration alone.
    if (instance == this) instance = {};
}

void UIHighlightsManager::ActivateTutorialHighlights(bool active, int index) {
    fadeOutImage->SetActive(active);
    // The index must name a filled entry, because the result is dereferenced without a check,
    // unlike in DeActivateHighlights.
    Ulq::TutorialHighlight& highlight = *engine::At(tutorialHighlights, index);
    // The button tells the quests of its next click, which is the one that the tutorial waits for.
    if (const auto clicks = highlight.Host().Find<BtnTutorialHighlightEvent>()) clicks->firstClick = false;
    if (active) {
        if (const auto animator = fadeOutImage->Find<engine::Animator>()) animator->Play(FadeOutState);
    }
    highlight.SetEnabled(active);
}

// Leaves the darkening image as it is.
void UIHighlightsManager::DeActivateHighlights() {
    for (const Ref<Ulq::TutorialHighlight>& highlight : tutorialHighlights) {
        if (highlight) highlight->SetEnabled(false);
    }
}

void UIHighlightsManager::ResetStateAllTutorialHighlight() {
    fadeOutImage->SetActive(false);
    DeActivateHighlights();
}

}  // namespace game
