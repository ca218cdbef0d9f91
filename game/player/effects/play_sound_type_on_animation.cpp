/*
 * On entry to the state, asks the shared PointSoundManager to play the chosen sound type at the
 * position of the object that hosts the animator.
 */
#include "game/player/effects/play_sound_type_on_animation.h"

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(PlaySoundTypeOnAnimation);

void PlaySoundTypeOnAnimation::Describe(Description<PlaySoundTypeOnAnimation>& type) {
    type.Extends<StateBehaviour>().Field("soundType", &PlaySoundTypeOnAnimation::soundType);
}

void PlaySoundTypeOnAnimation::OnEnter(engine::Animator& animator, const engine::StateInfo&) {
    PointSoundManager::Instance()->PlaySoundAtPoint(animator.Host().Position(), soundType);
}

}  // namespace game
