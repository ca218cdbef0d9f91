/*
 * Holds the lying, sitting, kneeling and squatting poses and strings them into two ways of getting
 * up. Both meet in Squatting and end in the neutral Pose, and both last kRiseSeconds. Each rise
 * begins with the very pose that its lying clip holds, so going from one to the other shows no
 * jump.
 */
#include "sample/characters/clips/getting_up_clips.h"

namespace sample::clips {
namespace {

// Hips are given as an offset from standing height, so this puts them 0.14 above the ground.
constexpr float kLyingDrop = 0.14f - kHipsHeight;

Pose LyingOnBack() {
    const ArmPose resting{{0.18f, -0.06f, 0.48f}, {1, -0.3f, 0}};
    return {.Hips = {0, kLyingDrop, -0.3f},
            .Pelvis = {-88, 0, 0},
            .Head = {-75, 0, 0},
            .LeftArm = resting,
            .RightArm = resting,
            .LeftLeg = {{0.15f, 0, 0.42f}, -20, {0.2f, 1, 0.2f}},
            .RightLeg = {{0.16f, 0, 0.58f}, -55, {0.2f, 1, 0.2f}},
            .Cape = {0, 0}};
}

// The hips are where LyingOnBack has them, so the trunk folds up about the seat: -35 of the pelvis
// and 38 of the torso bring the chest to about upright.
Pose SittingUp() {
    const ArmPose propped{{0.12f, -0.5f, -0.2f}};
    return {.Hips = {0, kLyingDrop, -0.3f},
            .Pelvis = {-35, 0, 0},
            .Torso = {38, 0, 0},
            .Head = {10, 0, 0},
            .LeftArm = {{0, -0.15f, 0.42f}},
            .RightArm = propped,
            .LeftLeg = {{0.16f, 0, 0.14f}, 0, {0.3f, 1, 0.5f}},
            .RightLeg = {{0.16f, 0, 0.25f}, 0, {0.4f, 1, 0.5f}},
            .Cape = {25, 55}};
}

}  // namespace

Pose LyingOnChest() {
    const ArmPose planted{{0.2f, -0.1f, 0.05f}, {0.6f, 0.6f, -1}};
    const LegPose stretched{{0.15f, 0.02f, -0.88f}, 130, {0.2f, -1, 0.1f}};
    return {.Hips = {0, kLyingDrop, 0},
            .Pelvis = {88, 0, 0},
            .Head = {70, 0, 0},
            .LeftArm = planted,
            .RightArm = planted,
            .LeftLeg = stretched,
            .RightLeg = stretched,
            .Cape = {0, -4}};
}

Pose OnAllFours() {
    const ArmPose planted{{0.04f, -0.53f, 0.05f}};
    const LegPose kneeling{{0.15f, 0.04f, -0.52f}, 90, {0.15f, -0.6f, 1}};
    return {.Hips = {0, -0.5f, -0.12f},
            .Pelvis = {68, 0, 0},
            .Torso = {10, 0, 0},
            .Head = {45, 0, 0},
            .LeftArm = planted,
            .RightArm = planted,
            .LeftLeg = kneeling,
            .RightLeg = kneeling,
            .Cape = {0, -40}};
}

Pose Squatting() {
    const ArmPose onKnee{{0, -0.4f, 0.15f}};
    return {.Hips = {0, -0.45f, -0.2f},
            .Pelvis = {25, 0, 0},
            .Torso = {25, 0, 0},
            .Head = {20, 0, 0},
            .LeftArm = onKnee,
            .RightArm = onKnee,
            .LeftLeg = {{0.16f, 0, 0.08f}},
            .RightLeg = {{0.16f, 0.03f, -0.12f}, 15},
            .Cape = {2, -20}};
}

AnimationClip& LieOnBack() {
    // A single key makes a still pose, whatever the phase.
    return PoseClip("LieOnBack", {}, Through({{0, LyingOnBack()}}));
}

AnimationClip& LieOnChest() {
    return PoseClip("LieOnChest", {}, Through({{0, LyingOnChest()}}));
}

AnimationClip& RiseFromBack() {
    return PoseClip("RiseFromBack", {kRiseSeconds},
                    Through({{0, LyingOnBack()}, {0.32f, SittingUp()}, {0.64f, Squatting()}, {1, Pose{}}}));
}

AnimationClip& RiseFromChest() {
    // The hands push the body onto all fours by 0.41 s and it squats by 0.79 s, close to the 0.38
    // s and 0.77 s of RiseFromBack.
    return PoseClip("RiseFromChest", {kRiseSeconds},
                    Through({{0, LyingOnChest()}, {0.34f, OnAllFours()}, {0.66f, Squatting()}, {1, Pose{}}}));
}

}  // namespace sample::clips
