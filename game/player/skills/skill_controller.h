#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

/// Knows whether the player is in the middle of a special attack, during which hits do not lower its health.
class SkillController : public Component {
public:
    enum class PlayerState { Idle, Skill, Die };

    PlayerState playerState = PlayerState::Idle;
    Ref<Object> chargeEffect;

    /// Breaks off a running skill and gives the camera back.
    void EventWhenPlayerDie();

    static void Describe(Description<SkillController>& type);
};

}  // namespace game
