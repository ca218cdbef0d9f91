#include "sample/characters/clips/ground_clips.h"

namespace sample::clips {
namespace {

/// A way of walking. Lengths are metres and angles degrees.
struct Gait {
    float Speed;
    float Period;  ///< seconds for a step of each foot
    float Stance;  ///< the share of it that a foot is down; below a half there is flight
    float Lift;    ///< of a swinging foot
    float Drop;    ///< of the hips
    float Bounce;  ///< of the hips; negative when they are lowest over the standing foot, as in a run
    float Lean;
    float ArmSwing;
    float ArmReach;  ///< from shoulder to wrist: the shorter, the more the elbows bend
    float CapeLift;
    float Heading = 0;

    Vec3 Way() const { return Quat::Euler(0, Heading, 0) * Vec3::Forward(); }
};

// clang-format off
//                          speed period stance lift   drop   bounce   lean swing reach cape
constexpr Gait kStroll     {1.4f, 1.02f, 0.56f, 0.10f, 0.04f, 0.025f,  2,   19,  0.55f, 8};
constexpr Gait kWalk       {2.4f, 0.78f, 0.48f, 0.15f, 0.06f, 0.02f,   5,   28,  0.51f, 15};
constexpr Gait kJog        {3.8f, 0.70f, 0.33f, 0.30f, 0.07f, -0.03f,  9,   40,  0.42f, 24};
constexpr Gait kRun        {4.8f, 0.66f, 0.29f, 0.40f, 0.07f, -0.035f, 13,  52,  0.41f, 32};
constexpr Gait kFlee       {5.4f, 0.60f, 0.28f, 0.42f, 0.07f, -0.035f, 8,   50,  0.41f, 32};
constexpr Gait kSprint     {7.2f, 0.56f, 0.23f, 0.54f, 0.09f, -0.035f, 25,  68,  0.40f, 42};
constexpr Gait kCrouchWalk {2.0f, 0.80f, 0.50f, 0.12f, 0.42f, 0.012f,  40,  18,  0.42f, 3};
constexpr Gait kSidestep   {3.0f, 0.56f, 0.40f, 0.16f, 0.10f, -0.02f,  0,   0,   0.40f, 12};
// clang-format on

/// One foot, whose phase is 0 as it lands.
LegPose Step(const Gait& gait, float phase) {
    const float stride = gait.Speed * gait.Period * gait.Stance;
    const float forwardness = gait.Way().z;
    float ahead, height, pitch;
    if (phase < gait.Stance) {
        const float t = phase / gait.Stance;
        const float rolledOff = Square(InverseLerp(0.55f, 1, t));
        ahead = stride * (0.5f - t);
        height = 0.09f * rolledOff;
        pitch = 35 * rolledOff - 12 * Square(InverseLerp(0.25f, 0, t));
    } else {
        // The foot trails on before it swings through, and claws back before it lands.
        const float t = InverseLerp(gait.Stance, 1, phase);
        const float carry = std::min(gait.Speed * gait.Period * (1 - gait.Stance), 1.6f * stride);
        ahead = SmoothStep(-stride / 2, stride / 2, t) - carry * t * (1 - t) * (1 - 2 * t);
        height = 0.09f * (1 - t) + gait.Lift * std::sin(kPi * std::pow(t, 0.75f)) * (1 - 0.35f * t);
        pitch = Lerp(35, -12, t) + 130 * gait.Lift * std::sin(kPi * t) * (1 - t);
    }
    const Vec3 place = gait.Way() * ahead;
    return {{place.x, std::max(height, 0.0f), place.z - 0.04f * forwardness}, pitch * std::max(forwardness, 0.3f)};
}

ArmPose Swing(const Gait& gait, float forward) {
    const float carried = (0.57f - gait.ArmReach) * 150;  // bent arms swing about a point before the body
    const Quat turn = Quat::Euler(-(carried + gait.ArmSwing * forward), 0, 0);
    const float reach = gait.ArmReach * (1 - 0.0022f * gait.ArmSwing * forward);
    return {(turn * Vec3::Down() * reach).WithX(0.04f - 0.001f * gait.ArmSwing * forward), turn * Vec3{0.3f, 0, -1}};
}

Pose Stride(const Gait& gait, float phase) {
    const float leftAhead = Wave(phase + 0.25f + (0.5f - gait.Stance) / 2);
    const float overFoot = Wave(2 * (phase - gait.Stance / 2) + 0.25f);
    const float twist = gait.ArmSwing * leftAhead;
    Pose pose{.Hips = {0, gait.Bounce * overFoot - gait.Drop, -0.003f * gait.Lean},
              .Pelvis = {gait.Lean / 2, 0.14f * twist, 0},
              .Torso = {gait.Lean / 2, -0.36f * twist, 0},
              .Head = {gait.Lean / 5, 0, 0},
              .LeftArm = Swing(gait, -leftAhead),
              .RightArm = Swing(gait, leftAhead),
              .LeftLeg = Step(gait, Repeat(phase, 1)),
              .RightLeg = Step(gait, Repeat(phase + 0.5f, 1)),
              .Cape = Flutter(gait.CapeLift, phase, 2)};
    pose.LeftLeg.Foot.x = 0.1f - pose.LeftLeg.Foot.x;
    pose.RightLeg.Foot.x += 0.1f;
    return pose;
}

/// `restyle` may change each pose, and is given its phase.
AnimationClip& GaitClip(const std::string& name, const Gait& gait, std::function<void(Pose&, float)> restyle = {}) {
    return PoseClip(name, {gait.Period, true, gait.Way() * gait.Speed}, [&](float phase) {
        Pose pose = Stride(gait, phase);
        if (restyle) restyle(pose, phase);
        return pose;
    });
}

AnimationClip& BreathingClip(const std::string& name, float seconds, const Pose& still, float bob) {
    return PoseClip(name, {seconds, true}, [&](float phase) {
        Pose pose = still;
        pose.Hips.y += bob * Wave(phase);
        pose.Torso.x -= 1.2f * Wave(phase);
        pose.LeftArm.Hand.z += 0.008f * Wave(phase - 0.15f);
        pose.RightArm.Hand.z += 0.008f * Wave(phase - 0.15f);
        pose.Cape = Flutter(still.Cape.x, phase, 1);
        return pose;
    });
}

/// The controller draws the body onto the obstacle; the clip has only to get the legs out of the way.
AnimationClip& VaultClip(const std::string& name, float seconds, const Pose& takeOff) {
    constexpr float kOnwardSpeed = 1.5f;
    const Pose over{.Hips = {0, -0.5f, -0.1f},
                    .Pelvis = {15, 0, 25},
                    .Torso = {28, 0, 12},
                    .LeftArm = {{0.05f, -0.56f, 0.05f}},
                    .RightArm = {{0.42f, 0.1f, 0.05f}},
                    .LeftLeg = {{-0.3f, 0.1f, 0.25f}, 20},
                    .RightLeg = {{0.55f, 0.2f, 0.3f}, 20},
                    .Cape = {40, 15}};
    Pose landed = Stride(kJog, 0.1f);
    landed.Hips.y = -0.22f;
    return PoseClip(name, {seconds, false, {0, 0, kOnwardSpeed}, {{0.04f, "ClimbStart"}, {0.8f * seconds, "ClimbEnd"}}},
                    Through({{0, takeOff}, {0.4f, over}, {0.8f, landed}, {1, Stride(kJog, 0.3f)}}));
}

}  // namespace

Pose Guard() {
    return {.Hips = {0, -0.08f, 0},
            .Torso = {7, 14, 0},
            .LeftArm = {{-0.08f, 0, 0.33f}, {0.3f, -1, 0}},
            .RightArm = {{-0.07f, -0.02f, 0.26f}, {0.3f, -1, 0}},
            .LeftLeg = {{0.17f, 0, 0.2f}},
            .RightLeg = {{0.2f, 0, -0.22f}, 0, {0.45f, 0.2f, 1}}};
}

// A vehicle exit that follows an instant entry is timed by this clip's length.
AnimationClip& Idle() {
    return BreathingClip("Idle", 2, {.LeftLeg = {{0.15f, 0, 0.04f}}, .RightLeg = {{0.15f, 0, -0.03f}}}, 0.004f);
}

AnimationClip& Stroll() {
    return GaitClip("Stroll", kStroll);
}

AnimationClip& Walk() {
    return GaitClip("Walk", kWalk);
}

AnimationClip& Jog() {
    return GaitClip("Jog", kJog);
}

AnimationClip& Run() {
    return GaitClip("Run", kRun);
}

AnimationClip& Sprint() {
    return GaitClip("Sprint", kSprint);
}

AnimationClip& Flee() {
    return GaitClip("Flee", kFlee, [](Pose& pose, float phase) {
        pose.LeftArm = {{0.14f, 0.36f + 0.07f * Wave(phase), 0.14f}, {1, -0.3f, 0.3f}};
        pose.RightArm = {{0.14f, 0.36f - 0.07f * Wave(phase), 0.14f}, {1, -0.3f, 0.3f}};
    });
}

AnimationClip& CrouchIdle() {
    const Pose crouched{.Hips = {0, -0.5f, -0.16f},
                        .Pelvis = {22, 0, 0},
                        .Torso = {20, 0, 0},
                        .Head = {6, 0, 0},
                        .LeftArm = {{0, -0.3f, 0.26f}},
                        .RightArm = {{0.04f, -0.42f, 0.16f}},
                        .LeftLeg = {{0.18f, 0, 0.14f}, 0, {0.3f, 0.3f, 1}},
                        .RightLeg = {{0.18f, 0.07f, -0.24f}, 30, {0.3f, 0.3f, 1}},
                        .Cape = {3, 0}};
    return BreathingClip("CrouchIdle", 2, crouched, 0.006f);
}

AnimationClip& CrouchWalk() {
    return GaitClip("CrouchWalk", kCrouchWalk);
}

AnimationClip& GuardIdle() {
    return BreathingClip("GuardIdle", 0.8f, Guard(), 0.012f);
}

AnimationClip& Sidestep(int heading) {
    Gait gait = kSidestep;
    gait.Heading = static_cast<float>(heading);
    return GaitClip(fmt::format("Sidestep{}", heading), gait, [&](Pose& pose, float) {
        const Pose guard = Guard();
        pose.Torso = guard.Torso;
        pose.LeftArm = guard.LeftArm;
        pose.RightArm = guard.RightArm;
        // Feet that move sideways pass one before the other.
        pose.LeftLeg.Foot.z += 0.12f * std::abs(gait.Way().x);
        pose.RightLeg.Foot.z -= 0.12f * std::abs(gait.Way().x);
    });
}

AnimationClip& VaultLow() {
    return VaultClip("VaultLow", 0.62f, Stride(kRun, 0.3f));
}

AnimationClip& VaultMedium() {
    Pose reaching = Stride(kRun, 0.3f);
    reaching.LeftArm = reaching.RightArm = {{0, 0.05f, 0.52f}, {0.6f, -1, 0}};
    return VaultClip("VaultMedium", 0.78f, reaching);
}

}  // namespace sample::clips
