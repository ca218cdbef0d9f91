// From the ground back onto the feet.
#pragma once

#include "sample/characters/clips/pose_clip.h"

namespace sample::clips {

inline constexpr float kRiseSeconds = 1.2f;

Pose LyingOnChest();
Pose OnAllFours();
Pose Squatting();

AnimationClip& LieOnBack();
AnimationClip& LieOnChest();
AnimationClip& RiseFromBack();
AnimationClip& RiseFromChest();

}  // namespace sample::clips
