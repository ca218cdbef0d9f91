// Standing, walking and running. Each clip's root motion matches its stride, so feet do not slide.
#pragma once

#include "sample/characters/clips/pose_clip.h"

namespace sample::clips {

/// Knees bent, left foot forward, fists up.
Pose Guard();

AnimationClip& Idle();
AnimationClip& Stroll();  ///< 1.4 m/s
AnimationClip& Walk();    ///< 2.4 m/s
AnimationClip& Jog();     ///< 3.8 m/s
AnimationClip& Run();     ///< 4.8 m/s
AnimationClip& Sprint();  ///< 7.2 m/s
AnimationClip& Flee();    ///< 5.4 m/s, arms in the air

AnimationClip& CrouchIdle();
AnimationClip& CrouchWalk();  ///< 2 m/s

AnimationClip& GuardIdle();
/// On guard at 3 m/s, that many degrees to the right of forward.
AnimationClip& Sidestep(int heading);

/// These call ClimbStart and ClimbEnd.
AnimationClip& VaultLow();
AnimationClip& VaultMedium();

}  // namespace sample::clips
