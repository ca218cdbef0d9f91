/*
 * Builds the clips for getting into a car and for leaving it by will, by force or lifeless. Most
 * are chains of a few shared poses, such as seated, reaching for the door and standing in the
 * doorway, which take the place of the seat as an argument because it differs with where the clip
 * has its origin. Shift and Tilt set a finished pose beside or inside the car, so the limbs can be
 * told as if the figure stood upright at the origin.
 */
#include "sample/characters/clips/vehicle_clips.h"

#include "sample/characters/clips/getting_up_clips.h"

namespace sample::clips {
namespace {

// Adds to what the pose already has, so a pose with a yaw of its own, like AtTheHandle with 55
// degrees, keeps it.
Pose Placed(Pose pose, Vec3 shift, float yaw) {
    pose.Shift += shift;
    pose.Tilt.y += yaw;
    return pose;
}

/// Turned to the car, with a hand on the door.
Pose AtTheHandle() {
    return {.Torso = {10, 10, 0},
            .LeftArm = {{-0.05f, -0.3f, 0.45f}},
            .RightLeg = {{0.15f, 0, -0.12f}},
            .Tilt = {0, 55, 0}};
}

Pose SwingingTheDoor() {
    return {
        .Torso = {0, -18, 0}, .LeftArm = {{0.32f, -0.28f, 0.3f}}, .LeftLeg = {{0.2f, 0, -0.15f}}, .Tilt = {0, 45, 0}};
}

/// Ducked under the roof with the right leg inside, halfway to that seat.
Pose InTheDoorway(Vec3 seat) {
    // Takes x and z from the seat but leaves the height at 0, so the left sole stays on the ground
    // while the right one is 0.36 up.
    return {.Hips = {0, -0.27f, 0},
            .Pelvis = {8, 0, 0},
            .Torso = {32, 0, -8},
            .Head = {25, 0, 0},
            .LeftArm = {{0.15f, -0.12f, 0.4f}},
            .RightArm = {{0.2f, -0.2f, 0.4f}},
            .LeftLeg = {{0.32f, 0, 0.1f}},
            .RightLeg = {{0.35f, 0.36f, 0.45f}},
            .Cape = {2, 0},
            .Shift = {seat.x - 0.5f, 0, seat.z}};
}

/// Seated, with the left hand out for the door.
Pose ReachingForTheDoor(Vec3 seat) {
    // Changes the trunk and the left arm alone; the right hand stays at the wheel and the feet on
    // the pedals.
    Pose pose = Seated(seat);
    pose.Torso = {14, -15, 12};
    pose.LeftArm = {{0.42f, -0.2f, 0.3f}};
    return pose;
}

/// Head first through the left door.
Pose Toppling(Vec3 seat) {
    // Moves the hips 0.5 to the left and slightly up from the seat. The tilt then turns the whole
    // body about them, legs included.
    Pose pose = Seated(seat + Vec3{-0.5f, 0.05f, 0});
    pose.Torso = {22, 0, 15};
    pose.LeftArm = {{0.4f, 0.2f, 0.25f}};
    pose.RightArm = {{-0.05f, 0.1f, 0.4f}};
    pose.Tilt = {0, -25, 48};
    return pose;
}

// Calls 0.15 s before the end, so `seconds` must be longer than that. GetIn calls at 1.85 s and is
// seated from 1.8 s; PullDriverAndGetIn calls at 2.25 s and is seated from 2.23 s. A later last
// key would make the call come before the body has settled.
ClipTiming SeatingTiming(float seconds) {
    return {.Seconds = seconds, .Events = {{seconds - 0.15f, "StartTweak"}}};
}

}  // namespace

// The body is posed with its hips at rest height, and Shift then takes that height off and adds
// the seat. Hence the feet are counted from kHipsHeight, with soles 0.3 below the hips. Empty Hips
// clear the default sag of 0.012, which would otherwise lower the figure in its seat.
Pose Seated(Vec3 hips) {
    const ArmPose steering{{-0.08f, -0.14f, 0.5f}, {0.5f, -1, 0}};
    const LegPose onPedal{{0.15f, kHipsHeight - 0.3f, 0.7f}, -30, {0.15f, 1, 0.4f}};
    return {.Hips = {},
            .Pelvis = {-22, 0, 0},
            .Torso = {10, 0, 0},
            .LeftArm = steering,
            .RightArm = steering,
            .LeftLeg = onPedal,
            .RightLeg = onPedal,
            .Cape = {4, -75},
            .Shift = hips - Vec3::Up() * kHipsHeight};
}

// The last key is at 0.9, and the seated pose holds from there to the end.
AnimationClip& GetIn() {
    return PoseClip("GetIn", SeatingTiming(2),
                    Through({{0, Pose{}},
                             {0.14f, AtTheHandle()},
                             {0.3f, SwingingTheDoor()},
                             {0.52f, InTheDoorway(kSeatFromDoor)},
                             {0.72f, ReachingForTheDoor(kSeatFromDoor)},
                             {0.9f, Seated(kSeatFromDoor)}}));
}

AnimationClip& PullDriverAndGetIn() {
    const ArmPose grabbing{{-0.1f, -0.12f, 0.54f}, {0.6f, -1, 0}};
    const Pose seizing{.Hips = {0, -0.16f, 0},
                       .Torso = {36, 0, 0},
                       .Head = {15, 0, 0},
                       .LeftArm = grabbing,
                       .RightArm = grabbing,
                       .LeftLeg = {{0.18f, 0, 0.25f}},
                       .RightLeg = {{0.18f, 0, -0.3f}}};
    // Shares the stance and the grip of `seizing`. The throw comes from the torso's twist and from
    // the yaw below, which goes from 62 degrees to -20 between 0.58 s and 1.01 s.
    Pose flinging = seizing;
    flinging.Torso = {8, -35, 0};
    return PoseClip("PullDriverAndGetIn", SeatingTiming(2.4f),
                    Through({{0, Pose{}},
                             {0.1f, Placed(AtTheHandle(), {0, 0, 0.1f}, 0)},
                             {0.24f, Placed(seizing, {0.25f, 0, 0.2f}, 62)},
                             {0.42f, Placed(flinging, {0, 0, 0}, -20)},
                             {0.64f, InTheDoorway(kSeatFromPuller)},
                             {0.79f, ReachingForTheDoor(kSeatFromPuller)},
                             {0.93f, Seated(kSeatFromPuller)}}));
}

// Runs the poses of GetIn backwards, for the left door. The right door mirrors the whole motion,
// seat and shift included, under a name of its own, since a name stands for one clip.
AnimationClip& GetOut(Side door) {
    const Motion leftwards = Through({{0, Seated(kSeatFromDoor)},
                                      {0.2f, ReachingForTheDoor(kSeatFromDoor)},
                                      {0.48f, InTheDoorway(kSeatFromDoor)},
                                      {0.78f, SwingingTheDoor()},
                                      {1, Pose{}}});
    return door == Side::Left ? PoseClip("GetOutLeft", {1.4f}, leftwards)
                              : PoseClip("GetOutRight", {1.4f}, Mirrored(leftwards));
}

AnimationClip& JumpOut() {
    Pose diving = Toppling(kSeatFromDoor);
    diving.LeftLeg = diving.RightLeg = {{0.12f, 0.35f, 0.1f}, 40};
    diving.Tilt = {20, -30, 75};
    // Replaces the shift that came from the seat, so this last pose is placed from the clip's
    // origin. The clip ends in it, still in the dive.
    diving.Shift = {-0.35f, -0.3f, 0};
    return PoseClip("JumpOut", {1.05f},
                    Through({{0, Seated(kSeatFromDoor)},
                             {0.35f, ReachingForTheDoor(kSeatFromDoor)},
                             {0.72f, Toppling(kSeatFromDoor)},
                             {1, diving}}));
}

// The origin is where the driver ends up standing: the shifts shrink to nothing by 0.56, and the
// yaw goes from -80 degrees through -55 to 0 as the body rises. It stands from 2.76 s on.
AnimationClip& PulledOut() {
    Pose startled = Seated(kSeatFromRoadside);
    startled.Head = {0, -60, 0};
    startled.LeftArm = startled.RightArm = {{0, 0.12f, 0.25f}, {0.5f, -1, 0}};
    return PoseClip("PulledOut", {3},
                    Through({{0, Seated(kSeatFromRoadside)},
                             {0.17f, startled},
                             {0.28f, Toppling(kSeatFromRoadside)},
                             {0.42f, Placed(OnAllFours(), {0.2f, 0, 0}, -80)},
                             {0.56f, Placed(OnAllFours(), {}, -80)},
                             {0.74f, Placed(Squatting(), {}, -55)},
                             {0.92f, Pose{}}}));
}

AnimationClip& SlumpOut() {
    Pose slumped = Seated(kSeatFromRoadside);
    slumped.Torso = {40, 0, 8};
    slumped.Head = {50, 0, 15};
    // Empty braces give the default arm, which hangs down, in place of the steering one.
    slumped.LeftArm = slumped.RightArm = {};
    // The first key is at 0.25, so the body sits slumped for 0.43 s before it falls. It lies still
    // from 1.53 s and does not get up.
    return PoseClip("SlumpOut", {1.7f},
                    Through({{0.25f, slumped},
                             {0.6f, Toppling(kSeatFromRoadside)},
                             {0.9f, Placed(LyingOnChest(), {0.35f, 0.04f, 0}, -85)}}));
}

}  // namespace sample::clips
