// Everything that is done off the ground: jumping, flying, swimming, climbing and hanging from the rope.
#pragma once

#include "sample/characters/clips/pose_clip.h"

namespace sample::clips {

AnimationClip& Rising();
AnimationClip& Leaping();
AnimationClip& Falling();
AnimationClip& HeroLanding();
AnimationClip& Glide();

/// Upright in the air, leaning into a drift: x to the right, y forward, each -1, 0 or 1.
AnimationClip& Hover(int x, int y);
AnimationClip& FlySprint();

AnimationClip& TreadWater();
AnimationClip& Swim();  ///< 3 m/s

/// On a wall, at 3 m/s up and down or 2 m/s sideways: x to the right, y up, each -1, 0 or 1.
AnimationClip& Climb(int x, int y);

AnimationClip& RopeFlight();
AnimationClip& RopeDrag();
AnimationClip& RopeMiss();

}  // namespace sample::clips
