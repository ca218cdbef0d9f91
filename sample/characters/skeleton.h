// The one skeleton that all the sample's people share. At rest it stands 1.9 m tall with its arms hanging, and every
// bone has the figure's own axes.
#pragma once

#include <string>

#include "engine/animation/humanoid_rig.h"
#include "sample/prelude.h"

namespace sample {

/// Parents come before their children.
enum class Bone {
    Hips,
    Spine,
    Chest,
    Head,
    ShoulderL,
    UpperArmL,
    ForearmL,
    HandL,
    ShoulderR,
    UpperArmR,
    ForearmR,
    HandR,
    ThighL,
    ShinL,
    FootL,
    ToeL,
    ThighR,
    ShinR,
    FootR,
    ToeR,
    Cape,
    CapeTip,
};
inline constexpr int kBoneCount = static_cast<int>(Bone::CapeTip) + 1;

enum class Side { Left, Right };

/// The bones of one side.
struct SideBones {
    Bone Shoulder, UpperArm, Forearm, Hand, Thigh, Shin, Foot;
    float Outward;  ///< the sign of x on that side
};
inline constexpr SideBones kLeftBones{Bone::ShoulderL, Bone::UpperArmL, Bone::ForearmL, Bone::HandL,
                                      Bone::ThighL,    Bone::ShinL,     Bone::FootL,    -1};
inline constexpr SideBones kRightBones{Bone::ShoulderR, Bone::UpperArmR, Bone::ForearmR, Bone::HandR,
                                       Bone::ThighR,    Bone::ShinR,     Bone::FootR,    1};

constexpr const SideBones& BonesOf(Side side) {
    return side == Side::Left ? kLeftBones : kRightBones;
}

// Metres
inline constexpr float kHipsHeight = 1.0f;
inline constexpr float kUpperArmLength = 0.30f;
inline constexpr float kForearmLength = 0.27f;
inline constexpr float kThighLength = 0.45f;
inline constexpr float kShinLength = 0.43f;
inline constexpr float kAnkleHeight = 0.08f;
inline constexpr float kCapeHalfLength = 0.42f;
/// Where the eyes are above the feet of a figure standing at rest: the height at which its glasses sit.
inline constexpr float kRestingEyeHeight = 1.75f;

/// The middle of a fist in its hand bone's space, and the turn that points z along the knuckles and y past the thumb.
inline constexpr Vec3 kGripOffset{0, -0.06f, 0};
inline constexpr Vec3 kGripAngles{90, 0, 0};

/// The hips are their own parent.
Bone ParentOf(Bone bone);
/// From the parent's joint to this one.
Vec3 RestOffset(Bone bone);
/// From the model's object: "metarig/hips/...".
std::string PathOf(Bone bone);

/// Adds "metarig" and its bones at rest.
void AddSkeleton(Object& model);
Object& BoneOf(const Object& model, Bone bone);
HumanoidRig& SharedRig();

}  // namespace sample
