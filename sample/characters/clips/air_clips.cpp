/*
 * Builds the poses of a body off the ground and hands each clip to PoseClip as a function from
 * phase to Pose. Flying and falling start from one still pose that WindblownClip sets swaying,
 * while swimming and climbing compute the limbs from the phase. The landing and the rope clips
 * blend between keyed poses with Through, and the rope ones all set out from Casting, which
 * borrows its stance from Guard. Hover and Climb write their direction into the clip's name, so
 * that each direction has a name of its own.
 */
#include "sample/characters/clips/air_clips.h"

#include "sample/characters/clips/ground_clips.h"

namespace sample::clips {
namespace {

constexpr float kWaterLine = 1.6f;     ///< above a swimmer's pivot
constexpr float kHoverHeight = 0.18f;  ///< lifts the toes clear of the ground where a flight starts
constexpr float kWallZ = 0.33f;        ///< before a climber's pivot

constexpr LegPose kTrailingLeg{{0.09f, 0.02f, -0.08f}, 60};
constexpr LegPose kTuckedLeg{{0.11f, 0.34f, -0.12f}, 60};
constexpr ArmPose kArmOverhead{{-0.05f, 0.56f, 0.08f}, {1, 0, -0.3f}};
constexpr ArmPose kRopeArm{{-0.1f, 0.1f, 0.55f}, {0.6f, -1, 0}};

/// A pose that the wind plays with.
AnimationClip& WindblownClip(const std::string& name, const Pose& still, float sway) {
    // The lambda holds still and sway by reference, so it may only be called before this function
    // returns. Falling sways by 0.07, Hover by 0.04, Glide by 0.025 and FlySprint by 0.012; Rising
    // and Leaping pass 0, which stills the limbs and leaves only the cape moving.
    return PoseClip(name, {1, true}, [&](float phase) {
        Pose pose = still;
        pose.Hips.y += sway * 0.6f * Wave(phase);
        pose.LeftArm.Hand.y += sway * Wave(phase + 0.2f);
        pose.RightArm.Hand.y += sway * Wave(phase + 0.6f);
        // Both feet rise and fall with the hips but swing fore and aft half a cycle apart, at 0.1
        // and 0.6.
        pose.LeftLeg.Foot += Vec3{0, sway * 0.6f * Wave(phase), sway * Wave(phase + 0.1f)};
        pose.RightLeg.Foot += Vec3{0, sway * 0.6f * Wave(phase), sway * Wave(phase + 0.6f)};
        // This replaces the whole cape and takes only the first number of still.Cape, so a second
        // number there has no effect.
        pose.Cape = Flutter(still.Cape.x, phase, 3);
        return pose;
    });
}

/// The crawl: under the body from overhead to the hip, and back through the air.
ArmPose Stroke(float phase) {
    // Two waves a quarter cycle apart carry the hand round a loop. At phase 0 it is 0.52 overhead,
    // at 0.25 it is 0.42 in front, which is below once Swim tilts the body, at 0.5 it is 0.52 down
    // by the hip, and at 0.75 it returns 0.2 behind and 0.26 out to the side.
    const float overhead = Wave(phase + 0.25f), under = Wave(phase);
    return {{0.06f + 0.2f * std::max(-under, 0.0f), 0.52f * overhead, under * (under > 0 ? 0.42f : 0.2f)},
            {1, 0.2f * under, -0.6f}};
}

/// A hold stays put on the wall for half a cycle, from 1 to -1 of the body's way, and then comes off to reach on.
struct WallHold {
    float Along;
    // 0 while the hold grips, 1 at the middle of its return.
    float Off;

    // PingPong makes a triangle of the phase: 0 gives 1, 0.25 gives 0 and 0.5 gives -1. Its even
    // pace suits a body moving at constant speed, where an eased curve would let the grip creep.
    // It repeats, so a phase past 1 needs no wrapping.
    explicit WallHold(float phase) : Along(2 * PingPong(2 * phase + 1, 1) - 1), Off(std::max(-Wave(phase), 0.0f)) {}
};

Pose Clinging(Vec2 way, float phase) {
    // 0 at rest, 1 along an axis and about 1.41 on a diagonal. At rest it cancels the lift of
    // hands and feet, so only the cape moves.
    const float moving = way.Length();
    Pose pose{.Hips = {0.04f * way.y * Wave(phase), -0.06f, -0.02f},
              .Pelvis = {4, 0, 7 * way.y * Wave(phase + 0.25f)},
              .Torso = {2, 0, -14 * way.y * Wave(phase + 0.25f)},
              .Head = {-15 - 20 * way.y, 45 * way.x, 0},
              .Cape = Flutter(7 + 4 * moving, phase, 1)};
    for (const Side side : {Side::Left, Side::Right}) {
        const float outward = BonesOf(side).Outward;
        // Each hand shares its phase with the opposite foot, so one diagonal pair grips while the
        // other reaches on.
        const WallHold hand(phase + (side == Side::Left ? 0 : 0.5f)), foot(phase + (side == Side::Left ? 0.5f : 0));
        // A limb's x counts outward from the body, so Outward gives the common sideways way each
        // side's own sign. Without it the hands would spread and close instead of travelling
        // together.
        const Vec3 reach{0.2f * way.x * outward, 0.28f * way.y, 0};
        const float stagger = 0.07f * outward * (1 - moving);
        // Climbing up, a gripping hand goes from 0.48 down to -0.08 relative to the body, as a
        // fixed hold does when the body rises past it.
        pose.Arm(side) = {Vec3{0.12f, 0.2f + stagger, kWallZ - 0.07f - 0.08f * hand.Off * moving} + reach * hand.Along,
                          {1, -0.7f, -0.3f}};
        pose.Leg(side) = {Vec3{0.25f, 0.3f - stagger, kWallZ - 0.17f - 0.1f * foot.Off * moving} + reach * foot.Along,
                          15,
                          {1, 0.3f, 0.7f}};
    }
    return pose;
}

// The legs stay as Guard has them, which RopeDrag and RopeMiss keep; RopeFlight puts in its own.
Pose Casting() {
    Pose pose = Guard();
    pose.Torso = {6, -24, 0};
    pose.LeftArm = {{0.12f, -0.36f, -0.1f}};
    pose.RightArm = kRopeArm;
    return pose;
}

}  // namespace

AnimationClip& Rising() {
    return WindblownClip("Rising",
                         {.Torso = {-3, -10, 0},
                          .LeftArm = {{0.15f, -0.35f, -0.25f}},
                          .RightArm = {{0.05f, 0.22f, 0.3f}, {0.3f, -1, 0.2f}},
                          .LeftLeg = {{0.11f, 0.45f, 0.14f}, 35},
                          .RightLeg = {{0.1f, 0.05f, -0.25f}, 60},
                          .Cape = {12, 0}},
                         0);
}

AnimationClip& Leaping() {
    return WindblownClip("Leaping",
                         {.Pelvis = {8, 0, 0},
                          .Torso = {8, -6, 0},
                          .LeftArm = {{0.38f, -0.18f, -0.12f}},
                          .RightArm = {{0.32f, -0.05f, 0.2f}},
                          .LeftLeg = {{0.13f, 0.42f, 0.22f}, 20},
                          .RightLeg = {{0.12f, 0.4f, -0.3f}, 65},
                          .Cape = {38, 0}},
                         0);
}

AnimationClip& Falling() {
    return WindblownClip("Falling",
                         {.Torso = {10, 0, 0},
                          .Head = {18, 0, 0},
                          .LeftArm = {{0.46f, 0.12f, 0.05f}},
                          .RightArm = {{0.46f, 0.16f, 0.08f}},
                          .LeftLeg = {{0.16f, 0.14f, 0.14f}, 20},
                          .RightLeg = {{0.16f, 0.2f, -0.14f}, 40},
                          .Cape = {85, 0}},
                         0.07f);
}

AnimationClip& HeroLanding() {
    const Pose kneeling{.Hips = {0, -0.58f, -0.1f},
                        .Pelvis = {28, 0, 0},
                        .Torso = {36, -12, 0},
                        .Head = {35, 0, 0},
                        .LeftArm = {{0.35f, 0.1f, -0.35f}},
                        .RightArm = {{-0.05f, -0.56f, 0.08f}},
                        .LeftLeg = {{0.24f, 0, 0.22f}, 0, {0.5f, 0.5f, 1}},
                        .RightLeg = {{0.16f, 0.08f, -0.5f}, 70},
                        .Cape = {30, 20}};
    // Only the head and cape change, so the body stays down until 0.55 of the clip, 0.44 s, and
    // then stands up.
    Pose lookingUp = kneeling;
    lookingUp.Head = {};
    lookingUp.Cape = {0, -25};
    return PoseClip("HeroLanding", {0.8f}, Through({{0, kneeling}, {0.55f, lookingUp}, {1, Pose{}}}));
}

AnimationClip& Glide() {
    const ArmPose spread{{0.52f, 0.12f, -0.04f}};
    const LegPose splayed{{0.24f, 0.1f, -0.22f}, 60};
    return WindblownClip("Glide",
                         {.Torso = {-12, 0, 0},
                          .Head = {-45, 0, 0},
                          .LeftArm = spread,
                          .RightArm = spread,
                          .LeftLeg = splayed,
                          .RightLeg = splayed,
                          .Cape = {42, 0},
                          .Tilt = {68, 0, 0}},
                         0.025f);
}

AnimationClip& Hover(int x, int y) {
    const ArmPose loose{{0.2f, -0.47f, -0.1f * y}};
    // Forward leans 38 degrees, backward 14 the other way, and staying in place 0. The head takes
    // back 0.8 of it, -30.4 for 38, which keeps the gaze near level.
    const float pitch = y > 0 ? 38.0f : 14.0f * y;
    return WindblownClip(fmt::format("Hover{:+}{:+}", x, y),
                         {.Torso = {-6, 0, 0},
                          .Head = {-0.8f * pitch, 0, 0},
                          .LeftArm = loose,
                          .RightArm = loose,
                          .LeftLeg = kTuckedLeg,
                          .RightLeg = kTrailingLeg,
                          .Cape = {y < 0 ? 10.0f : 24.0f, 0},
                          .Tilt = {pitch, 0, -20.0f * x},
                          .Shift = {0, kHoverHeight, 0}},
                         0.04f);
}

// The lying capsule's centre is 0.55 above the pivot.
AnimationClip& FlySprint() {
    // The shift brings the hips from standing height to 0.55, so that the tilted body lies along
    // the middle of the capsule.
    return WindblownClip("FlySprint",
                         {.Torso = {-8, 0, 0},
                          .Head = {-55, 0, 0},
                          .LeftArm = {{0.08f, -0.54f, -0.04f}},
                          .RightArm = kArmOverhead,
                          .LeftLeg = {{0.09f, 0.12f, -0.16f}, 70},
                          .RightLeg = {{0.08f, 0, -0.02f}, 70},
                          .Cape = {14, 0},
                          .Tilt = {76, 0, 0},
                          .Shift = {0, 0.55f - kHipsHeight, 0}},
                         0.012f);
}

AnimationClip& TreadWater() {
    return PoseClip("TreadWater", {1.5f, true}, [](float phase) {
        const ArmPose sculling{{0.27f + 0.16f * Wave(phase), -0.1f, 0.27f - 0.1f * Wave(phase)}, {0.6f, -0.4f, -1}};
        const auto pedal = [](float at) {
            // Height and reach share the size 0.14 and are a quarter cycle apart, so the foot runs
            // round a circle; the other foot is half a turn behind.
            return LegPose{{0.17f, 0.22f + 0.14f * Wave(at), 0.14f * Wave(at - 0.25f)}, 40};
        };
        return Pose{.Torso = {8, 0, 0},
                    .LeftArm = sculling,
                    .RightArm = sculling,
                    .LeftLeg = pedal(phase),
                    .RightLeg = pedal(phase + 0.5f),
                    .Cape = Flutter(55, phase, 1),
                    .Shift = {0, kWaterLine - 1.43f + 0.03f * Wave(phase), 0}};
    });
}

AnimationClip& Swim() {
    return PoseClip("Swim", {1.05f, true, {0, 0, 3}}, [](float phase) {
        // Doubling the phase gives two kicks to a stroke, so the right leg's offset of 0.25 is
        // half a kick and the legs oppose each other.
        const auto kick = [](float at) { return LegPose{{0.1f, 0.04f, 0.16f * Wave(2 * at) - 0.06f}, 70}; };
        return Pose{.Pelvis = {0, -12 * Wave(phase), 0},
                    .Torso = {-8, -22 * Wave(phase + 0.5f), 0},
                    .Head = {-50, 0, 0},
                    .LeftArm = Stroke(phase),
                    .RightArm = Stroke(phase + 0.5f),
                    .LeftLeg = kick(phase),
                    .RightLeg = kick(phase + 0.25f),
                    .Cape = Flutter(16, phase, 2),
                    .Tilt = {80, 0, 0},
                    .Shift = {0, kWaterLine - kHipsHeight - 0.1f, -0.15f}};
    });
}

AnimationClip& Climb(int x, int y) {
    const Vec2 way{static_cast<float>(x), static_cast<float>(y)};
    return PoseClip(fmt::format("Climb{:+}{:+}", x, y),
                    {way == Vec2::Zero() ? 2 : 0.5f, true, {2 * way.x, 3 * way.y, 0}},
                    [&](float phase) { return Clinging(way, phase); });
}

// The body faces the anchor throughout, and is yanked away after 0.4 s.
AnimationClip& RopeFlight() {
    Pose casting = Casting();
    casting.LeftLeg = kTuckedLeg;
    casting.RightLeg = kTrailingLeg;
    const Pose hauled{.Torso = {-10, 0, 0},
                      .Head = {-45, 0, 0},
                      .LeftArm = {{0.3f, -0.42f, -0.12f}},
                      .RightArm = {{-0.12f, 0.5f, 0.24f}, {1, -0.3f, -0.3f}},
                      .LeftLeg = kTuckedLeg,
                      .RightLeg = kTrailingLeg,
                      .Cape = {34, 8},
                      .Tilt = {62, 0, 0}};
    // Two keys with the same pose hold it: casting lasts until 0.58 of 0.65 s, about 0.38 s, and
    // the body swings into hauled in the remaining 0.27 s.
    return PoseClip("RopeFlight", {0.65f}, Through({{0, casting}, {0.58f, casting}, {1, hauled}}));
}

// The pull lands after 0.5 s.
AnimationClip& RopeDrag() {
    Pose hauling = Guard();
    hauling.Hips = {0, -0.17f, -0.16f};
    hauling.Torso = {-18, 48, 0};
    hauling.RightArm = {{0.1f, -0.25f, -0.2f}};
    // Casting is held to 0.405 s and hauling is reached at 0.585 s, so the pull falls midway
    // between them.
    return PoseClip("RopeDrag", {0.9f}, Through({{0, Casting()}, {0.45f, Casting()}, {0.65f, hauling}, {1, Guard()}}));
}

AnimationClip& RopeMiss() {
    return PoseClip("RopeMiss", {0.6f}, Through({{0, Casting()}, {0.6f, Casting()}, {1, Pose{}}}));
}

}  // namespace sample::clips
