#pragma once

#include "game/actors/sensors/surface_sensor.h"

namespace game {

class Player;

/// The player's surface sensor: it drowns a driver, and tells the screen's underwater effect where the surface is.
class PlayerSurfaceSensor : public SurfaceSensor {
public:
    Ref<Player> player;

    static void Describe(Description<PlayerSurfaceSensor>& type);

private:
    void OnStep() override;
};

}  // namespace game
