/*
 * Passes a button's click to the quests as ClickItemEvent, then swallows further clicks until
 * firstClick is cleared again.
 */
#include "game/quests/tutorial/btn_tutorial_highlight_event.h"

#include "engine/reflect/description.h"
#include "game/quests/model/game_event_manager.h"

namespace game {

ENGINE_TYPE(BtnTutorialHighlightEvent);

void BtnTutorialHighlightEvent::Describe(Description<BtnTutorialHighlightEvent>& type) {
    type.Method("SetEvent_TutorialHighlight", &BtnTutorialHighlightEvent::SetEvent_TutorialHighlight);
}

void BtnTutorialHighlightEvent::SetEvent_TutorialHighlight() {
    // The exchange returns the old flag while setting it: false lets the first click through, true
    // stops the second.
    if (std::exchange(firstClick, true)) return;
    GameEventManager::Instance()->Event.ClickItemEvent();
}

}  // namespace game
