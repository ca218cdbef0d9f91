#pragma once

#include <string>
#include <vector>

#include "game/world/locations/location_interfaces.h"

namespace game {

/// The description of a place that can be entered, set by designers.
class LocationInfo : public Asset, public ILocationInfo {
public:
    std::string locationSceneName;
    Ref<GameEvent> OnLocationEnter;
    Ref<GameEvent> OnLocationExit;
    std::vector<Ref<Asset>> linksToHugeAssets;  ///< kept loaded with the description
    Ref<MapOfInterestPoints> map;

    std::string GetLocationSceneName() const override { return locationSceneName; }
    Ref<GameEvent> OnLocationEnterEvent() const override { return OnLocationEnter; }
    Ref<GameEvent> OnLocationExitEvent() const override { return OnLocationExit; }
    Ref<MapOfInterestPoints> GetMap() const override { return map; }

    static void Describe(Description<LocationInfo>& type);
};

}  // namespace game
