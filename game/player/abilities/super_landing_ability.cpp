#include "game/player/abilities/super_landing_ability.h"

#include "game/player/locomotion/animation_controller.h"
#include "game/player/locomotion/animator_parameters.h"
#include "game/player/player.h"

namespace game {

void SuperLandingAbility::SetEnabled(bool value, AnimationController& animationController) {
    animationController.useSuperheroLandings = value;
    animationController.SetAnimation(animator_parameters::kUseSuperheroLandings, value);
    if (const auto player = animationController.Host().Find<Player>()) player->UpdateOnFallImpact();
}

}  // namespace game
