// Getting into and out of the left seat of a car. The body stays where it stands, facing the car's forward, and the
// clips carry the hips between there and the seat.
#pragma once

#include "sample/characters/clips/pose_clip.h"

namespace sample::clips {

// The seated hips, as seen from each place to stand.
inline constexpr Vec3 kSeatFromDoor{1.1f, 0.65f, 0};
inline constexpr Vec3 kSeatFromPuller{1.1f, 0.65f, 0.55f};
inline constexpr Vec3 kSeatFromRoadside{1.9f, 0.65f, 0};

/// Hands on the wheel, and feet 0.3 below and 0.7 before the hips.
Pose Seated(Vec3 hips);

/// These two call StartTweak near their end.
AnimationClip& GetIn();
AnimationClip& PullDriverAndGetIn();

AnimationClip& GetOut(Side door);
AnimationClip& JumpOut();
AnimationClip& PulledOut();
AnimationClip& SlumpOut();

}  // namespace sample::clips
