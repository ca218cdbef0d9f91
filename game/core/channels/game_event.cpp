/*
 * Carries a raised event to its listeners, which join and leave the channel's list as they are
 * enabled and disabled. Raise walks a reversed copy, so the list may change during the responses.
 */
#include "game/core/channels/game_event.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(GameEvent);
ENGINE_TYPE(GameEventListener);

void GameEvent::Describe(Description<GameEvent>& type) {
    type.Method("Raise", &GameEvent::Raise);
}

void GameEvent::Raise() {
    // A response may disable any listener, which is then passed over.
    for (const Ref<GameEventListener>& listener : std::vector(eventListeners.rbegin(), eventListeners.rend())) {
        // A listener that registers during the raise is not in the copy, and first hears the next
        // one.
        if (listener && engine::Contains(eventListeners, listener)) listener->OnEventRaised();
    }
}

void GameEvent::RegisterListener(GameEventListener& listener) {
    engine::AddUnique(eventListeners, listener);
}

void GameEvent::UnregisterListener(GameEventListener& listener) {
    std::erase(eventListeners, &listener);
}

void GameEventListener::Describe(Description<GameEventListener>& type) {
    type.Field("Event", &GameEventListener::Event).Field("Response", &GameEventListener::Response);
}

void GameEventListener::OnDisable() {
    if (Event) Event->UnregisterListener(*this);
}

}  // namespace game
