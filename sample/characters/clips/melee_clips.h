// Blows. Each starts and ends on guard, and lands straight ahead, a little before its middle.
#pragma once

#include <span>

#include "game/actors/combat/attack_state.h"
#include "sample/characters/clips/pose_clip.h"

namespace sample::clips {

/// The motion of one melee attack.
struct Blow {
    MeleeAttackState State;
    const char* Name;
    float Seconds;
    bool NeedsLegs;
    Motion (*Make)();
    bool LeftHanded = false;  ///< mirrors the motion

    AnimationClip& Clip() const;
};

std::span<const Blow> Blows();

/// Calls Smash as the fists meet the ground.
AnimationClip& GroundSmash();
/// Connects after half a second.
AnimationClip& SuperKick();

}  // namespace sample::clips
