#pragma once

#include "game/prelude.h"

namespace engine {
class BoxCollider;
}

namespace game {

class DrivableVehicle;

/// The box by which sensors recognise a vehicle.
class VehicleSource : public Component {
public:
    Ref<engine::BoxCollider> SourceCollider();
    Ref<DrivableVehicle> RootVehicle();
    void SetRootVehicle(Ref<DrivableVehicle> vehicle) { owner = vehicle; }

private:
    Ref<engine::BoxCollider> sourceCollider;
    Ref<DrivableVehicle> owner;
};

}  // namespace game
