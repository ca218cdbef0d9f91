#pragma once

#include <vector>

#include "game/traffic/spawning/prefab_distribution.h"

namespace game {

class DrivableVehicle;
class DummyDriver;

/// Says who sits at the wheel of which vehicle. Everything that it refers to is a template.
class VehicleDriversWeight : public Component {
public:
    struct VehicleDistribution {
        Ref<DrivableVehicle> Vehicle;
        PrefabDistribution Distribution;

        static void Describe(Description<VehicleDistribution>& type);
    };

    Ref<DummyDriver> DefaultDriver;
    std::vector<VehicleDistribution> VehicleDistributions;

    Ref<DummyDriver> GetVehicleDriver(const DrivableVehicle& vehicle) const;

    static void Describe(Description<VehicleDriversWeight>& type);
};

}  // namespace game
