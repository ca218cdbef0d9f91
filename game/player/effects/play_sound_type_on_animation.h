#pragma once

#include "engine/animation/state_behaviour.h"
#include "game/core/globals/point_sound_manager.h"

namespace game {

/// Plays one of the game's point sounds when its animator state is entered.
class PlaySoundTypeOnAnimation : public engine::StateBehaviour {
public:
    TypeOfSound soundType = TypeOfSound::None;

    void OnEnter(engine::Animator& animator, const engine::StateInfo& state) override;

    static void Describe(Description<PlaySoundTypeOnAnimation>& type);
};

}  // namespace game
