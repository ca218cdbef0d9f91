#pragma once

#include <string>
#include <vector>

#include "game/camera_input/controls/controls_type.h"
#include "game/camera_input/modes/mode_type.h"
#include "game/prelude.h"

namespace game {

class AnimationController;
class Player;
class PlayerInitializer;
class WeaponController;

/// Says what a playable model consists of and what it can do.
class PlayerSetuperHelper : public Component {
public:
    Ref<Player> PlayerScript;
    Ref<game::WeaponController> WeaponController;
    Ref<game::AnimationController> AnimationController;
    Ref<PlayerInitializer> Initializer;
    Modes::Type CameraModeType = Modes::Type::ThirdPerson;
    std::string CollisionConfigName = "Default";
    bool Rope = false;
    bool SuperFly = false;
    bool SuperKick = false;
    /// The vehicle panels on which it has a transformation button.
    std::vector<ControlsType> TransformationControlsPanels;

    static void Describe(Description<PlayerSetuperHelper>& type);
};

}  // namespace game
