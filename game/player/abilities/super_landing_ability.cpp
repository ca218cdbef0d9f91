/*
 * Switches superhero landings on or off for a body, through its animation controller, its animator
 * and, if it has one, its Player. SetEnabled also records the choice in one shared flag, which
 * IsEnabled reads; RunAbility leaves that flag alone.
 */
#include "game/player/abilities/super_landing_ability.h"

#include "game/actors/body/animator_parameters.h"
#include "game/player/locomotion/animation_controller.h"
#include "game/player/player.h"

namespace game {
namespace {

engine::RunState<bool> isEnabled;

}  // namespace

bool SuperLandingAbility::IsEnabled() {
    return *isEnabled;
}

void SuperLandingAbility::SetEnabled(bool value, AnimationController& animationController) {
    *isEnabled = value;
    RunAbility(value, animationController);
}

void SuperLandingAbility::RunAbility(bool value, AnimationController& animationController) {
    animationController.useSuperheroLandings = value;
    animationController.SetAnimation(animator_parameters::kUseSuperheroLandings, value);
    if (const auto player = animationController.Host().Find<Player>()) player->UpdateOnFallImpact();
}

}  // namespace game
