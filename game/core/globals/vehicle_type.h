// The kinds and models of vehicle.
#pragma once

namespace game {

/// `Any` is a wildcard for quests and the shop; no vehicle reports it.
enum class VehicleType { None = -1, Car, Any, Motorbike, Bicycle, Tank, Copter, Boat, Aircraft, Mech };

/// The models, as quests, the HUD and the shop name them.
enum class VehicleList {
    None,
    F80Guard,
    Pregunta,
    Alpine,
    SteelSnake,
    ZBird,
    Arancione,
    SkyRay,
    Cervo,
    Bike,
    MamasCar,
    Jeep,
    Van,
    Universal,
    Ambulance,
    Police,
    Helicopter,
    MotoCrosser,
    ShadowFighter,
    RateSpacer,
    Avalanche,
    Longcarr,
    Hammster,
    Taxi,
    Bigfoot,
    Spider,
    Steam,
    Skull,
    NimbusOver9K,
    HoneyBadger,
    Cessna,
};

enum class VehicleDoor { LeftDoor, RightDoor };

}  // namespace game
