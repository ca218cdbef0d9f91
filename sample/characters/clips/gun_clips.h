// Aiming, firing and reloading. Only the upper body of these clips is meant to be played.
#pragma once

#include "sample/characters/clips/pose_clip.h"

namespace sample::clips {

/// How a weapon is held. Each points it straight ahead.
enum class GunHold { Pistol, Rifle, Shoulder, Hip, Eyes };

std::string NameOf(GunHold hold);

AnimationClip& Aim(GunHold hold);
/// One second, looping, with the recoil at its start.
AnimationClip& Shoot(GunHold hold);
AnimationClip& Reload();

/// For the right arm alone.
AnimationClip& CarryAtHip();
AnimationClip& CarryOnShoulder();

}  // namespace sample::clips
