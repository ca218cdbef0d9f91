// Turns poses into clips. A motion is either a formula of its phase or a handful of key poses.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "sample/characters/clips/pose.h"

namespace sample {

/// The pose at each fraction of a clip, from 0 to 1.
using Motion = std::function<Pose(float)>;

struct KeyPose {
    float At;  ///< a fraction of the clip
    sample::Pose Pose;
};

/// Flows through the keys without overshooting any, and holds the first and the last.
Motion Through(std::vector<KeyPose> keys);
Motion Mirrored(Motion motion);

struct ClipTiming {
    float Seconds = 1;
    bool Loops = false;
    Vec3 RootVelocity;
    std::vector<ClipEvent> Events;
};

/// The clip "Animation/Humanoid/<name>". The first call samples the motion.
AnimationClip& PoseClip(const std::string& name, const ClipTiming& timing, const Motion& motion);

/// A sine that runs through one period as `phase` runs from 0 to 1.
inline float Wave(float phase) {
    return std::sin(2 * kPi * phase);
}

/// A cape that streams at `lift` degrees from the back, and ripples `beats` times a pass.
Vec2 Flutter(float lift, float phase, int beats);

}  // namespace sample
