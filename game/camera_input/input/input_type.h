#pragma once

namespace game {

/// The input slots. Pan, Rotate and Move hold a Vec2, Zoom a float, WaypointPos a Vec3 and the others a bool.
enum class InputType {
    Pan,
    Zoom,
    Rotate,
    Move,
    Reset,
    Aim,
    Fire,
    Crouch,
    Walk,
    Sprint,
    Jump,
    Die,
    WaypointPos,
    ShootRope,
    MeleeArm,
    MeleeFoot,
    Fly,
    Action,
    InputLast,
};

/// Slots that are switched on and off together: Pan to Aim move the camera, Fire to Action the character.
enum class InputGroup { CameraMove, Character, All, None };

/// The ways of filling the slots.
enum class InputPreset { ThirdPerson, RTS, RPG, Orbit, FPS, Custom };

}  // namespace game
