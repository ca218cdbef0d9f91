/*
 * Makes each blow as a Motion, a function from a share of the clip's length to a Pose. Blows are
 * keyed as wind-up, impact and follow-through by Strike, TwoHanded or Kick, and are written for
 * the right side only. The kBlows table pairs them with attack states, names and lengths, and
 * Blow::Clip turns a row into a clip, mirroring the left-handed ones. One motion may serve several
 * rows, as Hook does for hooks and the slash.
 */
#include "sample/characters/clips/melee_clips.h"

#include "sample/characters/clips/ground_clips.h"

namespace sample::clips {
namespace {

constexpr Vec3 kElbowOut{1, -0.15f, -0.2f};
constexpr Vec3 kElbowDown{0.3f, -1, 0};

/// On guard, but for the trunk and the right arm.
Pose Swinging(Vec3 torso, ArmPose right) {
    // Hips and legs come from Guard, so only the trunk and arms move in a Strike.
    Pose pose = Guard();
    pose.Torso = torso;
    pose.LeftArm.Hand = {-0.06f, -0.02f, 0.22f};
    pose.RightArm = right;
    return pose;
}

Motion Strike(const Pose& windUp, const Pose& impact, const Pose& followThrough) {
    // The times are shares of the clip, so a blow of 0.5 s lands at 0.19 s. Beginning and ending
    // on guard lets blows follow one another smoothly.
    return Through({{0, Guard()}, {0.16f, windUp}, {0.38f, impact}, {0.55f, followThrough}, {1, Guard()}});
}

Motion Straight() {
    // The chest turns from 30 to -48 degrees, which throws the right shoulder forward behind the
    // fist. Passing the impact again as the follow-through holds the arm out from 0.38 to 0.55.
    const Pose impact = Swinging({20, -48, 0}, {{-0.12f, 0.02f, 0.57f}, kElbowOut});
    return Strike(Swinging({2, 30, 0}, {{0, -0.05f, 0.16f}, kElbowDown}), impact, impact);
}

Motion Hook() {
    return Strike(Swinging({4, 38, 0}, {{0.3f, -0.04f, 0.16f}, {0.6f, -0.2f, -1}}),
                  Swinging({20, -38, 4}, {{-0.1f, 0.05f, 0.52f}, kElbowOut}),
                  Swinging({18, -62, 6}, {{-0.36f, 0.04f, 0.3f}, {0.6f, 0, 1}}));
}

Motion Uppercut() {
    return Strike(Swinging({22, 32, -10}, {{0.04f, -0.38f, 0.1f}}),
                  Swinging({16, -36, 0}, {{-0.14f, -0.02f, 0.52f}, kElbowDown}),
                  Swinging({-4, -48, 6}, {{-0.12f, 0.34f, 0.36f}, {0.2f, -1, 0.6f}}));
}

Motion Overhand() {
    return Strike(Swinging({-8, 34, 0}, {{0.14f, 0.26f, -0.08f}, {1, -0.4f, 0}}),
                  Swinging({24, -42, 8}, {{-0.12f, 0.08f, 0.56f}, kElbowOut}),
                  Swinging({32, -50, 10}, {{-0.2f, -0.2f, 0.48f}, kElbowOut}));
}

Motion Stab() {
    const Pose impact = Swinging({20, -42, 0}, {{-0.12f, -0.14f, 0.55f}, kElbowDown, {75, 0, 0}, 1});
    return Strike(Swinging({4, 32, 0}, {{0.06f, -0.32f, -0.06f}, {0.3f, 0, -1}, {75, 0, 0}, 1}), impact, impact);
}

/// Both fists on a handle, whose shaft leans from the upright by `pitch` toward `yaw`.
Pose Wielding(Vec3 torso, Vec3 fist, float pitch, float yaw) {
    const Vec3 angles{pitch, yaw, 0};
    Pose pose = Guard();
    pose.Torso = torso;
    pose.Hold(Side::Right, fist, angles);
    // The left fist sits 0.1 below the right along the leaning shaft, not straight down, so both
    // stay on the handle at any angle.
    pose.Hold(Side::Left, fist + Quat::Euler(angles) * Vec3::Down() * 0.1f, angles);
    return pose;
}

Motion TwoHanded(const Pose& windUp, const Pose& impact, const Pose& followThrough) {
    // Takes the place of Guard at both ends, so that the hands never leave the handle.
    const Pose ready = Wielding({6, 18, 0}, {0.16f, 1.3f, 0.32f}, 10, 30);
    return Through({{0, ready}, {0.2f, windUp}, {0.42f, impact}, {0.62f, followThrough}, {1, ready}});
}

Motion Forehand() {
    return TwoHanded(Wielding({0, 55, 0}, {0.34f, 1.45f, 0.05f}, 50, 140),
                     Wielding({16, -8, 0}, {0.03f, 1.28f, 0.62f}, 82, 5),
                     Wielding({10, -62, 0}, {-0.4f, 1.3f, 0.22f}, 70, -110));
}

Motion Backhand() {
    // Keyed on its own rather than mirrored from Forehand, which would swap the hands on the
    // handle.
    return TwoHanded(Wielding({0, -55, 0}, {-0.32f, 1.42f, 0.1f}, 55, -130),
                     Wielding({16, 4, 0}, {0, 1.26f, 0.62f}, 82, -5),
                     Wielding({10, 60, 0}, {0.42f, 1.3f, 0.2f}, 70, 110));
}

Motion Chop() {
    // The shaft swings from 65 degrees behind the upright, over the head, to 115 in front, which
    // is 25 below level.
    return TwoHanded(Wielding({-12, 14, 0}, {0.1f, 1.85f, 0.08f}, -65, 0),
                     Wielding({20, -4, 0}, {0.03f, 1.34f, 0.64f}, 70, 0),
                     Wielding({36, -6, 0}, {0.02f, 0.95f, 0.55f}, 115, 0));
}

/// Standing on the left leg, with the right foot at that place.
Pose Kicking(Vec3 foot, float pitch, Vec3 pelvis) {
    Pose pose = Guard();
    // The hips follow the foot forward, by 0.31 for a foot at 1.15. A foot behind the body counts
    // as 0 and does not pull them back.
    pose.Hips = {-0.05f, -0.04f, 0.08f + 0.2f * std::max(foot.z, 0.0f)};
    pose.Pelvis = pelvis;
    // The torso takes back half of the pelvis's lean and turn, so the trunk stays nearer upright
    // than the hips.
    pose.Torso = {-pelvis.x / 2, -pelvis.y / 2, 0};
    pose.LeftLeg = {{0.1f, 0, 0.2f}};
    pose.RightArm = {{0.2f, -0.35f, -0.2f}};
    pose.RightLeg = {foot, pitch, {0.1f, 1, 0.6f}};
    pose.Cape = {22, 8};
    return pose;
}

Motion Kick(Vec3 foot, float pitch, Vec3 pelvis) {
    // The knee comes up before the leg extends, with a third of the final turn of the pelvis, and
    // the leg folds back through the same pose.
    const Pose chambered = Kicking({0.12f, 0.5f, 0.2f}, 40, pelvis / 3);
    const Pose impact = Kicking(foot, pitch, pelvis);
    return Through(
        {{0, Guard()}, {0.2f, chambered}, {0.38f, impact}, {0.5f, impact}, {0.72f, chambered}, {1, Guard()}});
}

Motion LowKick() {
    return Kick({0, 0.42f, 1}, -10, {-14, -25, 0});
}

Motion FrontKick() {
    return Kick({0, 1.05f, 1.15f}, -80, {-28, -15, 0});
}

Motion Roundhouse() {
    return Kick({-0.05f, 1.3f, 1.1f}, -30, {-20, -60, 28});
}

Motion SpinningKick() {
    // The inner motion is captured by value, since the returned function outlives this call.
    return [kick = Roundhouse()](float at) {
        Pose pose = kick(at);
        // The turn ends at 0.45, while the kick is held out from 0.38 to 0.5. From then on it must
        // stay at -360, which faces the same way as 0.
        pose.Tilt.y = SmoothStep(0, -360, at / 0.45f);
        // The hop peaks at 0.25 when at is 0.35 and lands at 0.7; without the clamp the sine would
        // then go negative and sink the body into the ground.
        pose.Shift.y = 0.25f * std::sin(kPi * Clamp01(at / 0.7f));
        return pose;
    };
}

Motion Smash() {
    Pose raised{.Torso = {-14, 0, 0}, .Cape = {20, 5}};
    raised.LeftArm = raised.RightArm = {{-0.14f, 0.5f, 0}, kElbowOut};
    Pose down = Guard();
    down.Hips = {0, -0.5f, -0.1f};
    down.Pelvis = {30, 0, 0};
    down.Torso = {38, 0, 0};
    down.Head = {35, 0, 0};
    down.LeftArm = down.RightArm = {{-0.14f, -0.5f, 0.2f}, kElbowOut};
    return Through({{0, Guard()}, {0.28f, raised}, {0.45f, down}, {0.65f, down}, {1, Guard()}});
}

using enum MeleeAttackState;

// A row without the last value is right-handed.
constexpr Blow kBlows[] = {
    {PunchLeft1, "LeftStraight", 0.5f, false, Straight, true},
    {PunchLeft2, "LeftHook", 0.5f, false, Hook, true},
    {PunchLeft3, "LeftUppercut", 0.5f, false, Uppercut, true},
    {PunchRight1, "RightStraight", 0.5f, false, Straight},
    {PunchRight2, "RightHook", 0.5f, false, Hook},
    {PunchRight3, "RightUppercut", 0.5f, false, Uppercut},
    {PunchRight4, "RightOverhand", 0.5f, false, Overhand},
    {StabRight1, "Stab", 0.5f, false, Stab},
    {StabRight2, "Slash", 0.5f, false, Hook},
    {StabRight3, "Plunge", 0.5f, false, Overhand},
    {DoubleArmHit1, "Forehand", 0.7f, false, Forehand},
    {DoubleArmHit2, "Backhand", 0.7f, false, Backhand},
    {DoubleArmHit3, "Chop", 0.7f, false, Chop},
    {BattleAxeHit1, "HeavyChop", 0.95f, false, Chop},
    {BattleAxeHit2, "HeavySweep", 0.95f, false, Forehand},
    {LowKickLeft1, "LeftLowKick", 0.6f, true, LowKick, true},
    {LowKickRight1, "RightLowKick", 0.6f, true, LowKick},
    {HighKickLeft1, "LeftRoundhouse", 0.6f, true, Roundhouse, true},
    {HighKickRight1, "FrontKick", 0.6f, true, FrontKick},
    {HighKickRight2, "RightRoundhouse", 0.6f, true, Roundhouse},
    {HighKick360Right1, "SpinningKick", 0.85f, true, SpinningKick},
    {MeleeAttackState::GroundSmash, "Hammer", 0.9f, true, Smash},
};

}  // namespace

AnimationClip& Blow::Clip() const {
    // Make builds the motion anew at each call, and mirroring applies to the whole of it, stance
    // included.
    return PoseClip(Name, {Seconds}, LeftHanded ? Mirrored(Make()) : Make());
}

std::span<const Blow> Blows() {
    return kBlows;
}

AnimationClip& GroundSmash() {
    // The event is timed in seconds but the key in Smash is a share of the clip. They meet at 0.45
    // only because the clip lasts one second, so a new length needs a new event time.
    return PoseClip("GroundSmash", {.Seconds = 1, .Events = {{0.45f, "Smash"}}}, Smash());
}

AnimationClip& SuperKick() {
    return PoseClip("SuperKick", {1.25f}, FrontKick());
}

}  // namespace sample::clips
