#pragma once

#include <vector>

#include "engine/scene/wire.h"
#include "game/prelude.h"

namespace game {

class GameEventListener;

/// An event channel: designers hand the same asset to what raises it and to the listeners that respond.
class GameEvent : public Asset {
public:
    /// Newest listener first.
    void Raise();
    void RegisterListener(GameEventListener& listener);
    void UnregisterListener(GameEventListener& listener);

    static void Describe(Description<GameEvent>& type);

private:
    std::vector<Ref<GameEventListener>> eventListeners;
};

/// Makes the calls that designers wired to it whenever its channel is raised, while it is enabled.
class GameEventListener : public Component {
public:
    Ref<GameEvent> Event;
    engine::WiredEvent<> Response;

    void OnEventRaised() { Response.Raise(); }

    static void Describe(Description<GameEventListener>& type);

private:
    void OnEnable() override { Event->RegisterListener(*this); }
    void OnDisable() override;
};

}  // namespace game
