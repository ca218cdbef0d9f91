#pragma once

namespace game {

class AnimationController;

/// The switch for superhero landings, which take no harm from a fall.
class SuperLandingAbility {
public:
    static void SetEnabled(bool value, AnimationController& animationController);
};

}  // namespace game
