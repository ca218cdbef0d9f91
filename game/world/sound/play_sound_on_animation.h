#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/audio/sound_clip.h"
#include "game/prelude.h"

namespace game {

/// Plays a point sound where the animator stands whenever its state is entered.
class PlaySoundOnAnimation : public engine::StateBehaviour {
public:
    Ref<engine::SoundClip> sound;

    void OnEnter(engine::Animator& animator, const engine::StateInfo& state) override;

    static void Describe(Description<PlaySoundOnAnimation>& type);
};

}  // namespace game
