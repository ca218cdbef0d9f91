/*
 * Hands a clip to the shared point sound manager on each entry into an animation state.
 */
#include "game/world/sound/play_sound_on_animation.h"

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "game/core/globals/point_sound_manager.h"

namespace game {

ENGINE_TYPE(PlaySoundOnAnimation);

void PlaySoundOnAnimation::Describe(Description<PlaySoundOnAnimation>& type) {
    type.Extends<StateBehaviour>().Field("sound", &PlaySoundOnAnimation::sound);
}

// Keeps nothing between entries: the position comes from the animator passed in.
void PlaySoundOnAnimation::OnEnter(engine::Animator& animator, const engine::StateInfo&) {
    PointSoundManager::Instance()->PlayCustomClipAtPoint(animator.Host().Position(), sound);
}

}  // namespace game
