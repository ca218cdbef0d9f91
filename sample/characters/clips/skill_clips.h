// The super-hero's special attacks. Each calls the skill controller at its key moments.
#pragma once

#include <span>

#include "engine/animation/animation_name.h"
#include "game/economy/items/preview_variables.h"
#include "sample/characters/clips/pose_clip.h"

namespace sample::clips {

/// A leap and a double fist to the ground, which lands after a second.
AnimationClip& SlamSkill();
/// A rise, a charge in the air and a dive, which lands after 1.4 s and is over at 2.
AnimationClip& GroundSlamSkill();
/// Hands cupped at the hip, then thrust ahead as the beam leaves at 1.2 s.
AnimationClip& KamejokoSkill();
/// Arms raised while the ball forms, then a throw at 1.5 s.
AnimationClip& GenkiSkill();

/// A skill's state of the hero's machine, which plays its clip through and then gives way.
struct SkillMove {
    engine::AnimationName State;
    AnimationClip& (*Clip)();
    static constexpr float kExitTime = 0.96f;  ///< of the clip, after its last call
};

std::span<const SkillMove> SkillMoves();

/// A skill shown on the shop's preview dummy: the hero's move, which shows the effects at the same moments.
struct PreviewSkillMove {
    game::PreviewAnimType Pose;
    AnimationClip& (*Clip)();
};

std::span<const PreviewSkillMove> PreviewSkillMoves();

}  // namespace sample::clips
