/*
 * Builds the clips of four skills, each in two versions: one for the hero and one for the shop's
 * dummy. Both play the same motion but carry different calls, and as calls are stored in the clip,
 * each version has its own name. Motions are keyed in fractions of the clip while calls are set in
 * seconds, so a change to a length, a key or a moment has to be checked against the other two. The
 * two tables at the end tie the clips to states and preview types.
 */
#include "sample/characters/clips/skill_clips.h"

#include "game/player/skills/skill_names.h"

namespace sample::clips {
namespace {

namespace names = game::skill_names;

constexpr Vec3 kElbowOut{1, -0.15f, -0.2f};

// Seconds into each move of its key moments, which the hero's clip and the shop dummy's share.
constexpr float kSlamSeconds = 1.6f;
// 1 / 1.6 = 0.625, just after SlamMotion's fists arrive at 0.62.
constexpr float kSlamLands = 1;
constexpr float kGroundSlamSeconds = 2.2f;
// 1.4 / 2.2 = 0.636, as GroundSlamMotion reaches its low key at 0.64.
constexpr float kGroundSlamLands = 1.4f;
constexpr float kGroundSlamOver = 2;
constexpr float kBeamSeconds = 2.4f;
// Half of the clip, midway through the thrust that KamejokoMotion makes between 0.48 and 0.52.
constexpr float kBeamLeaves = 1.2f;
constexpr float kBeamOver = 2.2f;
constexpr float kBallSeconds = 2.6f;
// 0.4 / 2.6 = 0.154, when GenkiMotion has just raised the arms at 0.15.
constexpr float kBallForms = 0.4f;
// 0.577 of the clip, inside the throw from 0.5 to 0.6.
constexpr float kBallThrown = 1.5f;
constexpr float kBallOver = 2.3f;

std::string EventOf(std::string_view method) {
    return std::string(method);
}

// The feet are placed from the origin, so dropping the hips by 0.45 folds the legs. Pelvis and
// torso add up to a chest that leans 45 degrees.
Pose Crouched() {
    Pose pose;
    pose.Hips = {0, -0.45f, -0.05f};
    pose.Pelvis = {25, 0, 0};
    pose.Torso = {20, 0, 0};
    pose.LeftLeg = pose.RightLeg = {{0.2f, 0, 0.2f}, 0, {0.3f, 0.4f, 1}};
    pose.LeftArm = pose.RightArm = {{0.1f, -0.4f, 0.25f}, kElbowOut};
    return pose;
}

// `lift` carries the hips off the ground: 0.4 on top of the default -0.012 leaves them 0.388 above
// rest. The feet's goals stay on the floor, so the legs hang down towards them.
Pose ArmsRaised(float lift = 0) {
    Pose pose{.Torso = {-12, 0, 0}, .Head = {-20, 0, 0}, .Cape = {25, 10}};
    pose.LeftArm = pose.RightArm = {{0.12f, 0.55f, 0.05f}, kElbowOut};
    pose.Hips.y += lift;
    return pose;
}

// Keeps the legs and the pelvis of the crouch; with its 25 degrees the chest now leans 65. A
// negative x brings each hand in from its shoulder towards the middle, so the fists come together.
Pose FistsDown() {
    Pose pose = Crouched();
    pose.Hips = {0, -0.55f, -0.1f};
    pose.Torso = {40, 0, 0};
    pose.Head = {30, 0, 0};
    pose.LeftArm = pose.RightArm = {{-0.12f, -0.5f, 0.25f}, kElbowOut};
    pose.Cape = {40, 20};
    return pose;
}

// Pelvis and torso together turn the chest by 50 degrees, while the feet, placed on their own,
// stay one ahead and one behind.
Pose HandsAtHip() {
    Pose pose{.Pelvis = {0, 30, 0}, .Torso = {0, 20, 0}};
    pose.LeftArm = {{-0.05f, -0.35f, -0.2f}, kElbowOut};
    pose.RightArm = {{-0.05f, -0.3f, -0.22f}, kElbowOut};
    pose.LeftLeg = {{0.2f, 0, 0.15f}};
    pose.RightLeg = {{0.2f, 0, -0.15f}};
    return pose;
}

Pose HandsThrust() {
    Pose pose{.Torso = {10, -10, 0}, .Cape = {20, 10}};
    // About 0.566 long, just short of the arm's full 0.57, so the elbows stay slightly bent.
    pose.LeftArm = pose.RightArm = {{-0.06f, 0.05f, 0.56f}, kElbowOut};
    pose.LeftLeg = {{0.2f, 0, 0.3f}};
    pose.RightLeg = {{0.2f, 0, -0.3f}};
    return pose;
}

// Two equal keys in a row hold a pose, since the slopes between them are 0: the fists stay down
// from 0.99 s to 1.28 s.
Motion SlamMotion() {
    return Through({{0, Pose{}},
                    {0.25f, Crouched()},
                    {0.45f, ArmsRaised(0.4f)},
                    {0.62f, FistsDown()},
                    {0.8f, FistsDown()},
                    {1, Pose{}}});
}

// The two raised keys differ by 0.2 in height, so the figure drifts upwards from 0.77 s to 1.21 s,
// then dives in about 0.2 s.
Motion GroundSlamMotion() {
    return Through({{0, Pose{}},
                    {0.15f, Crouched()},
                    {0.35f, ArmsRaised(0.9f)},
                    {0.55f, ArmsRaised(1.1f)},
                    {0.64f, FistsDown()},
                    {0.85f, FistsDown()},
                    {1, Pose{}}});
}

// The charge is held until 1.15 s and the thrust takes less than 0.1 s, during which the chest
// swings from 50 degrees to -10.
Motion KamejokoMotion() {
    return Through({{0, Pose{}},
                    {0.2f, HandsAtHip()},
                    {0.48f, HandsAtHip()},
                    {0.52f, HandsThrust()},
                    {0.88f, HandsThrust()},
                    {1, Pose{}}});
}

Motion GenkiMotion() {
    return Through({{0, Pose{}},
                    {0.15f, ArmsRaised()},
                    {0.5f, ArmsRaised()},
                    {0.6f, HandsThrust()},
                    {0.85f, HandsThrust()},
                    {1, Pose{}}});
}

// The preview's calls come at the moments of the hero's own; its first comes just after the clip starts.
constexpr float kPreviewStart = 0.02f;

// Closes with a call at 1.55 s, shortly before the clip ends; SlamSkill has just the landing.
AnimationClip& PreviewSlam() {
    return PoseClip("PreviewSlamSkill",
                    {.Seconds = kSlamSeconds,
                     .Events = {{kPreviewStart, EventOf(names::kPreviewSlam)},
                                {kSlamLands, EventOf(names::kPreviewGroundedSlam)},
                                {1.55f, EventOf(names::kPreviewSlamOver)}}},
                    SlamMotion());
}

AnimationClip& PreviewGroundSlam() {
    return PoseClip("PreviewGroundSlamSkill",
                    {.Seconds = kGroundSlamSeconds,
                     .Events = {{kPreviewStart, EventOf(names::kPreviewGroundSlam)},
                                {kGroundSlamLands, EventOf(names::kPreviewGroundedGroundSlam)},
                                {kGroundSlamOver, EventOf(names::kPreviewGroundSlamOver)}}},
                    GroundSlamMotion());
}

AnimationClip& PreviewKamejoko() {
    return PoseClip("PreviewKamejokoSkill",
                    {.Seconds = kBeamSeconds,
                     .Events = {{kPreviewStart, EventOf(names::kPreviewStartKamejoko)},
                                {kBeamLeaves, EventOf(names::kPreviewKamejoko)},
                                {kBeamOver, EventOf(names::kPreviewKamejokoOver)}}},
                    KamejokoMotion());
}

// Calls for the start, the forming and the end of the ball, but not for the throw, which
// GenkiSkill does announce.
AnimationClip& PreviewGenki() {
    return PoseClip("PreviewGenkiSkill",
                    {.Seconds = kBallSeconds,
                     .Events = {{kPreviewStart, EventOf(names::kPreviewStartGenki)},
                                {kBallForms, EventOf(names::kPreviewCreateGenki)},
                                {kBallOver, EventOf(names::kPreviewEndGenki)}}},
                    GenkiMotion());
}

}  // namespace

AnimationClip& SlamSkill() {
    return PoseClip("SlamSkill",
                    {.Seconds = kSlamSeconds, .Events = {{kSlamLands, EventOf(names::kGroundedSlamSkill)}}},
                    SlamMotion());
}

AnimationClip& GroundSlamSkill() {
    return PoseClip("GroundSlamSkill",
                    {.Seconds = kGroundSlamSeconds,
                     .Events = {{kGroundSlamLands, EventOf(names::kGroundedGroundSlamSkill)},
                                {kGroundSlamOver, EventOf(names::kEndGroundSkill)}}},
                    GroundSlamMotion());
}

AnimationClip& KamejokoSkill() {
    return PoseClip(
        "KamejokoSkill",
        {.Seconds = kBeamSeconds,
         .Events = {{kBeamLeaves, EventOf(names::kKamejoko)}, {kBeamOver, EventOf(names::kDisableKameJoko)}}},
        KamejokoMotion());
}

AnimationClip& GenkiSkill() {
    return PoseClip("GenkiSkill",
                    {.Seconds = kBallSeconds,
                     .Events = {{kBallForms, EventOf(names::kCreateGenki)},
                                {kBallThrown, EventOf(names::kStartGenki)},
                                {kBallOver, EventOf(names::kEndGenki)}}},
                    GenkiMotion());
}

// The table is static, so the span stays valid after the return. It holds functions rather than
// clips, so nothing is sampled until a caller asks for a clip. A skill's last call must come
// before kExitTime, 0.96 of its clip; the latest here is the beam's, at 2.2 / 2.4 = 0.917.
std::span<const SkillMove> SkillMoves() {
    static constexpr SkillMove kMoves[] = {
        {names::kSlamState, SlamSkill},
        {names::kGroundSlamState, GroundSlamSkill},
        {names::kKamejokoState, KamejokoSkill},
        {names::kGenkiState, GenkiSkill},
    };
    return kMoves;
}

std::span<const PreviewSkillMove> PreviewSkillMoves() {
    using game::PreviewAnimType;
    static constexpr PreviewSkillMove kMoves[] = {
        {PreviewAnimType::Slam, PreviewSlam},
        {PreviewAnimType::GroundSlam, PreviewGroundSlam},
        {PreviewAnimType::KameJoko, PreviewKamejoko},
        {PreviewAnimType::Genki, PreviewGenki},
    };
    return kMoves;
}

}  // namespace sample::clips
