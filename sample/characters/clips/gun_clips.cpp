/*
 * Poses the upper body around a weapon by placing both fists in the figure's space with Hold. A
 * table gives the stance for each GunHold, and Aiming bends it by a recoil from 0 to 1, from which
 * Aim and Shoot make their clips. Reloading moves only the left fist.
 */
#include "sample/characters/clips/gun_clips.h"

namespace sample::clips {
namespace {

/// Where the hands are, in the figure's space.
struct Stance {
    const char* Name;
    float Twist;   ///< degrees that the chest turns to the right
    Vec3 Trigger;  ///< the right fist
    Vec3 Support;  ///< the left fist, from the right
    float Climb;   ///< degrees that a shot lifts the muzzle
};

// Indexed by the value of GunHold, so the rows must keep the order of its enumerators, or a hold
// would get the pose and name of another.
constexpr Stance kStances[] = {
    {"Pistol", -8, {0.13f, 1.5f, 0.62f}, {-0.055f, -0.03f, -0.02f}, 14},
    {"Rifle", 38, {0.19f, 1.4f, 0.22f}, {-0.02f, 0.01f, 0.3f}, 4},
    {"Shoulder", 32, {0.22f, 1.47f, 0.2f}, {-0.02f, -0.01f, 0.26f}, 7},
    {"Hip", 36, {0.25f, 1.1f, 0.1f}, {-0.04f, 0.12f, 0.3f}, 2},
    {"Eyes", 0, {0.19f, 1.72f, 0.12f}, {-0.5f, -0.72f, -0.05f}, 0},
};

Pose Aiming(GunHold hold, float recoil) {
    const Stance& stance = kStances[static_cast<int>(hold)];
    const Vec3 angles{-stance.Climb * recoil, 0, 0};
    // At full recoil a Pistol, with a Climb of 14, rises 0.042, goes back 0.06 and tips up 14
    // degrees.
    const Vec3 trigger = stance.Trigger + Vec3{0, 0.003f * stance.Climb, -0.06f} * recoil;
    Pose pose{.Torso = {5 - 3 * recoil, stance.Twist, 0}, .Head = {4, 0, hold == GunHold::Rifle ? -8.0f : 0}};
    pose.Hold(Side::Right, trigger, angles);
    // Turning the offset with the weapon keeps the left fist at the same place on it as the muzzle
    // climbs.
    pose.Hold(Side::Left, trigger + Quat::Euler(angles) * stance.Support, angles.WithY(30));
    return pose;
}

Pose Reloading(Vec3 leftFist) {
    Pose pose{.Torso = {8, 12, 0}, .Head = {22, 5, 0}};
    pose.Hold(Side::Right, {0.14f, 1.28f, 0.3f}, {-35, -25, 0});
    pose.Hold(Side::Left, leftFist, {-20, 50, 0});
    return pose;
}

}  // namespace

std::string NameOf(GunHold hold) {
    return kStances[static_cast<int>(hold)].Name;
}

AnimationClip& Aim(GunHold hold) {
    return PoseClip("Aim" + NameOf(hold), {1, true}, Through({{0, Aiming(hold, 0)}}));
}

AnimationClip& Shoot(GunHold hold) {
    const Pose steady = Aiming(hold, 0);
    // The kick peaks at 0.12 s and has settled by 0.6 s. First and last keys are the same pose, so
    // the loop closes without a jerk.
    return PoseClip("Shoot" + NameOf(hold), {1, true},
                    Through({{0, steady}, {0.12f, Aiming(hold, 1)}, {0.6f, steady}}));
}

AnimationClip& Reload() {
    const Pose atGun = Reloading({0.08f, 1.22f, 0.36f});
    return PoseClip("Reload", {1, true},
                    Through({{0, atGun}, {0.35f, Reloading({-0.2f, 1.04f, 0.1f})}, {0.7f, atGun}, {1, atGun}}));
}

AnimationClip& CarryAtHip() {
    const Pose pose{.RightArm = {{0.09f, -0.44f, 0.12f}, {0.5f, 0, -1}, {14, -8, 0}, 1}};
    return PoseClip("CarryAtHip", {1, true}, Through({{0, pose}}));
}

AnimationClip& CarryOnShoulder() {
    const Pose pose{.RightArm = {{0.02f, 0.02f, 0.2f}, {0.4f, -1, 0}, {-22, 0, 0}, 1}};
    return PoseClip("CarryOnShoulder", {1, true}, Through({{0, pose}}));
}

}  // namespace sample::clips
