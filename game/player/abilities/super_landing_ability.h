#pragma once

namespace game {

class AnimationController;

/// The switch for superhero landings, which take no harm from a fall.
class SuperLandingAbility {
public:
    static bool IsEnabled();
    static void SetEnabled(bool value, AnimationController& animationController);
    /// Applies the value to a body without remembering it.
    static void RunAbility(bool value, AnimationController& animationController);
};

}  // namespace game
