#pragma once

#include "game/world/locations/location_interfaces.h"

namespace game {

class LocationInfo;
class TriggerPoint;

/// The club's door in the city: walking into it takes the hero inside.
class ClubExterior : public Component, public ILocationExterior {
public:
    Ref<TriggerPoint> triggerPoint;
    Ref<Object> exitPoint;
    Ref<game::LocationInfo> locationInfo;

    Ref<Object> GetExitPoint() const override { return exitPoint; }
    void OnPlayerEnter();

    static void Describe(Description<ClubExterior>& type);

private:
    void OnStart() override;
};

}  // namespace game
