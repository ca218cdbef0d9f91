#pragma once

namespace game {

/// The kinds of on-screen control panel.
enum class ControlsType {
    None,
    Any,
    Character,
    OnFoot,
    OnFly,
    Car,
    Tank,
    Moto,
    Bike,
    Boat,
    Copter,
    Aircraft,
    Mech,
    CharacterIndoor,
};

}  // namespace game
