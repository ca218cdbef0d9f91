#pragma once

namespace game {

/// The controls that the tutorial lights up in turn, by their place in the HUD's list of highlights.
enum class ObjectHightLight_Type { joystick, btnAim, btnSelectTypeAttack, btnSelectGun, btnOpenCar, btnIncreaseSpeed };

}  // namespace game
