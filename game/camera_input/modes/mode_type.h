#pragma once

namespace game::Modes {

/// The kinds of camera mode.
enum class Type {
    ThirdPerson,
    ThirdPersonVehicle,
    RTS,
    RPG,
    LookAt,
    Orbit,
    Dead,
    FPS,
    Debug,
    None,
    Shop,
    Fly,
    ThirdPersonBig,
};

}  // namespace game::Modes
