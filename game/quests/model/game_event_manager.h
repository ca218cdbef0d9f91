#pragma once

#include <vector>

#include "game/events/event_sink.h"

namespace game {

class Qwest;

/// Owns the quests: reads their list, places them on the map, starts, fails and resolves them, and serves the sink.
class GameEventManager : public EventSink, public SceneInstance<GameEventManager> {
public:
    using SceneInstance<GameEventManager>::instance;
    using SceneInstance<GameEventManager>::Instance;

    std::vector<Ref<Qwest>> ActiveQwests;  ///< in start order
    Ref<Qwest> CurrentTimeQwest;           ///< while it runs, no other quest hears events
    Ref<Qwest> MarkedQwest;                ///< the one whose target the HUD follows

    void RefreshQwestArrow() const override;
    void AddQuestCar(DrivableVehicle& vehicle) override;
    void ReturnQuestCar() override;

private:
    void OnCreate() override;
    void ToQuests(const std::function<void(IEvent&)>& event) override;

    Ref<DrivableVehicle> spyingQuestVehicle;
};

}  // namespace game
