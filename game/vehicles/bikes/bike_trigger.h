#pragma once

#include "game/prelude.h"

namespace game {

class VehicleController;

/// Round a two-wheeler's rider: it throws the rider off when it touches anything but the rider and the sensors.
class BikeTrigger : public Component {
public:
    /// Takes the controller of the vehicle that it belongs to.
    void Init();

    static void Describe(Description<BikeTrigger>&) {}

private:
    void OnTriggerEnter(engine::Collider& other) override;

    Ref<VehicleController> controller;
    static int collisionSensorLayerNumber;
};

}  // namespace game
